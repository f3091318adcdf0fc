#pragma once

#include "game/world/lever/machinery.h"

namespace sirrel {

/// A deck that travels between two stops, and carries the character as its child.
class Lift : public Machinery {
 public:
  Ref<Object> startPosition;
  Ref<Object> endPosition;
  float speed = 2.5f;
  SETTINGS(startPosition, endPosition, speed)

  /// A lift has to be told which way to go.
  void LeverAction() override {}
  /// Sets off from wherever it is, to its end if `activated`, else to its start.
  void LeverAction(bool activated);
  /// Halts where it is.
  void StopLeverAction();

  bool IsHeadingFor(bool end);
  bool StandsAt(bool end) const;

 private:
  void CollisionBegan(Collider& other) override;
  void CollisionEnded(Collider& other) override;
  Vec3 StopAt(bool end) const { return (end ? endPosition : startPosition)->Position(); }
};

}  // namespace sirrel

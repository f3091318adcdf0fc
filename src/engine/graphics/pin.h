#pragma once

#include <string>

#include "engine/scene/component.h"

namespace sirrel {

class Sprite;

/// Makes its object ride on a piece of its parent's figure. Place the object where it belongs with the figure at rest.
class Pin : public Component {
 public:
  std::string piece;
  /// Whether it also turns with the piece.
  bool turns = true;
  SETTINGS(piece, turns)

  /// A phase of the tick, after animation.
  static void FollowAll();

 private:
  void Built() override;
  void Enabled() override;
  void Disabled() override;
  void Follow();

  Ref<Sprite> sprite;
  Vec3 restPosition;
  Rotation restRotation;
};

}  // namespace sirrel

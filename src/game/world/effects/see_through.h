#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// A sprite in the foreground that turns see-through while the character is within its trigger.
class TreeTrunkPuzzle_Transparency : public Behaviour {
 public:
  /// It fades away for good instead.
  bool isFullFade = false;
  SETTINGS(isFullFade)

 private:
  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;
  void FadeTo(float alpha);
  void ChangeAlpha(float value);
};

}  // namespace sirrel

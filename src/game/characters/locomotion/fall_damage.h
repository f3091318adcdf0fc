#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// Kills its parent, a walker, when he lands too far below the place where he left the ground.
class PlayableCharacter_FallDamage : public Behaviour {
 public:
  /// The longest drop that he survives.
  float fallTolerance = 15;
  SETTINGS(fallTolerance)

 private:
  void Enabled() override;
  void CalculateFall();
  Routine _WaitForGrounded();

  float startY = -kInfinity;
  /// From the first time that he stands after being placed.
  bool fallDamageEnabled = false;
};

}  // namespace sirrel

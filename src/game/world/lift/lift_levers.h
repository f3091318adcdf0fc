#pragma once

#include "game/world/lever/lever.h"

namespace sirrel {

/// A lever that rides on the lift that it drives.
class LeverAction_Lift : public Interactive_Lever {
 public:
  void ActivateHandle() override;
  void DeactivateHandle() override;
  /// Sends the lift to that stop, unless it is on its way there.
  void ResetLift(bool toStart);
};

/// A trigger at one of a lift's stops that fetches the lift for the character.
class Lift_PositionReset : public Behaviour {
 public:
  bool resetToStart = false;
  /// The lever that rides on the lift.
  Ref<Interactive_Lever> interactive;
  SETTINGS(resetToStart, interactive)

 private:
  void TriggerEntered(Collider& other) override;
};

}  // namespace sirrel

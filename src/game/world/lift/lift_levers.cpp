/*
 * Ties the handle's two positions to the lift's two stops: over for the end, back for the start.
 * `ResetLift` and the trigger send the lift by working the handle, so the two move together.
 */
#include "game/world/lift/lift_levers.h"

#include "game/world/contact.h"
#include "game/world/lift/lift.h"

namespace sirrel {

REGISTER(LeverAction_Lift)
REGISTER(Lift_PositionReset)

void LeverAction_Lift::ActivateHandle() {
  Interactive_Lever::ActivateHandle();
  GetInParents<Lift>()->LeverAction(true);
}

void LeverAction_Lift::DeactivateHandle() {
  Interactive_Lever::DeactivateHandle();
  GetInParents<Lift>()->LeverAction(false);
}

void LeverAction_Lift::ResetLift(bool toStart) {
  if (GetInParents<Lift>()->IsHeadingFor(!toStart)) return;
  if (toStart) {
    DeactivateHandle();
  } else {
    ActivateHandle();
  }
}

void Lift_PositionReset::TriggerEntered(Collider& other) {
  if (!IsCharacter(other) || !interactive) return;
  // `StandsAt` takes true for the end, hence the negation. A deck already at the stop needs no
  // order.
  if (interactive->GetInParents<Lift>()->StandsAt(!resetToStart)) return;
  if (resetToStart) {
    interactive->DeactivateHandle();
  } else {
    interactive->ActivateHandle();
  }
}

}  // namespace sirrel

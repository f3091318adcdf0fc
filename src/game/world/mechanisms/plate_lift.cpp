/*
 * Sends the lift towards its end on a push and halts it on release. The lift is looked up among
 * the parents once, on waking.
 */
#include "game/world/mechanisms/plate_lift.h"

#include "game/world/lift/lift.h"

namespace sirrel {

REGISTER(Level6_PressurePlate_Lift)

void Level6_PressurePlate_Lift::Woken() { lift = GetInParents<Lift>(); }

void Level6_PressurePlate_Lift::PlatePushed() {
  WorldObject_PressurePlate::PlatePushed();
  lift->LeverAction(true);
}

void Level6_PressurePlate_Lift::PlateReleased() {
  WorldObject_PressurePlate::PlateReleased();
  lift->StopLeverAction();
}

}  // namespace sirrel

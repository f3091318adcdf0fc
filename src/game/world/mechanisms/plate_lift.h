#pragma once

#include "game/world/lift/pressure_plate.h"

namespace sirrel {

class Lift;

/// A plate on a lift's deck, which drives the lift towards its end for as long as the character stands on it.
class Level6_PressurePlate_Lift : public WorldObject_PressurePlate {
  void Woken() override;
  void PlatePushed() override;
  void PlateReleased() override;

  Ref<Lift> lift;
};

}  // namespace sirrel

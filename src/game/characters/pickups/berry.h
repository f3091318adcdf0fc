#pragma once

#include "game/characters/pickups/collectable.h"

namespace sirrel {

/// Gives back one unit of health. At full health it stays for later.
class Collectable_Berry : public Collectable {
  void Collect() override;
};

}  // namespace sirrel

#pragma once

#include "game/world/interactive/interactive.h"

namespace sirrel {

/// The temple's last door, which only the spirits can move. It shares its object with a `LeverAction_Move`.
class Interactive_ChildrenDoor : public Interactive {
 public:
  void InteractPlayableCharacter() override;
  void InteractPapageno() override;
  void InteractSpirits() override;
  void Lint() override;
};

}  // namespace sirrel

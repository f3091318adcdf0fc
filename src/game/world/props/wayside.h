#pragma once

#include "game/world/interactive/interactive.h"

namespace sirrel {

/// A log that only writes down who used it: something to try touches and drops on.
class Interactive_Log : public Interactive {
 public:
  void InteractPlayableCharacter() override;
  void InteractPapageno() override;
  void InteractSpirits() override;
};

/// Marks the wrecked carriage.
class Interactive_Carriage : public Behaviour {};

}  // namespace sirrel

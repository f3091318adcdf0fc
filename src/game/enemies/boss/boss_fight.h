#pragma once

#include "engine/core/event.h"

namespace sirrel {

/// Runs a fight with the serpent.
class BossFight_Level2_Behavior {
 public:
  static inline Event<> BossFightStarted;
  static inline Event<> BossFightEnded;
};

}  // namespace sirrel

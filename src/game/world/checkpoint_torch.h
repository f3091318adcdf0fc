#pragma once

#include "engine/core/event.h"
#include "engine/core/run_state.h"

namespace sirrel {

/// A torch that saves the game when the character reaches it.
class Checkpoint_Torch {
 public:
  /// Raised once the player record and the checkpoint list are saved.
  static inline Event<> CheckpointLitStatic;
  /// How many torches have been lit since the level's intro.
  static inline RunState<int> checkpointsLit;
};

}  // namespace sirrel

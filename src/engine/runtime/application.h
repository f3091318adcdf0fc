#pragma once

#include "engine/core/event.h"

namespace sirrel {

/// What behaviours can know of the program as a whole.
struct Application {
  /// The player is closing the game. The scene is still whole.
  static inline Event<> Quitting;
};

}  // namespace sirrel

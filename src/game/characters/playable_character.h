#pragma once

#include "engine/core/event.h"

namespace sirrel {

/// The character that the player controls.
class PlayableCharacter {
 public:
  /// Raised once, at death.
  static inline Event<> PlayableCharacterDeath;
};

}  // namespace sirrel

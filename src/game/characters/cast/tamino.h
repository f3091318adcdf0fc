#pragma once

#include "game/characters/playable_character.h"

namespace sirrel {

/// The hero. His bow and his shield are parts of their own.
class PlayableCharacter_Tamino : public PlayableCharacter {};

}  // namespace sirrel

/*
 * Registers the hero, who adds no code of his own.
 */
#include "game/characters/cast/tamino.h"

namespace sirrel {

REGISTER(PlayableCharacter_Tamino)

}  // namespace sirrel

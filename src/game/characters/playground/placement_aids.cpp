/*
 * Puts the character at the helper's own place when `PlayableCharacterSet` is raised, until the
 * helper is disabled.
 */
#include "game/characters/playground/placement_aids.h"

#include "game/characters/playable_character.h"

namespace sirrel {

REGISTER(Helper_SpawnMeWherever)
REGISTER(CustomCharacterMove)

void Helper_SpawnMeWherever::Woken() {
  Subscribe(PlayableCharacter::PlayableCharacterSet, &Helper_SpawnMeWherever::Set);
}

void Helper_SpawnMeWherever::Disabled() { Unsubscribe(PlayableCharacter::PlayableCharacterSet); }

}  // namespace sirrel

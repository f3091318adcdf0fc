/*
 * Registers the Queen's bolt, whose overrides stand in its header.
 */
#include "game/characters/projectiles/bolt.h"

namespace sirrel {

REGISTER(Projectile_PlayableCharacter_Queen)

}  // namespace sirrel

#pragma once

#include "game/characters/projectiles/character_projectile.h"

namespace sirrel {

/// The ball of the arena's cannon. It is on the player's side, and is the one shot that hurts the serpent there.
class Projectile_HurtSerpent : public Projectile_PlayableCharacter {
  void OnProjectileHit() override;
};

}  // namespace sirrel

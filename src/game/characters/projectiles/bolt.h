#pragma once

#include "game/characters/projectiles/character_projectile.h"

namespace sirrel {

/// The Queen's bolt. It never falls, and vanishes where it strikes.
class Projectile_PlayableCharacter_Queen : public Projectile_PlayableCharacter {
 private:
  void EnableStep() override {}
  void OnProjectileHit() override { DestroyMe(); }
};

}  // namespace sirrel

/*
 * Stops the ball at each hit, but shows its explosion and starts its removal only the first time.
 */
#include "game/enemies/projectiles/serpent_shot.h"

namespace sirrel {

REGISTER(Projectile_HurtSerpent)

void Projectile_HurtSerpent::OnProjectileHit() {
  DisableCollider();
  Halt();
  if (std::exchange(removalStarted, true)) return;
  if (explosionParticles) explosionParticles->object->SetActive(true);
  StartRoutine(_WaitToDestroy());
}

}  // namespace sirrel

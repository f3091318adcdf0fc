/*
 * Ends a shot as it enters, through the shot's own DestroyMe; the tag alone is not enough without
 * a Projectile.
 */
#include "game/world/hazards/projectile_destroyer.h"

#include "engine/physics/collider.h"
#include "game/characters/projectiles/projectile.h"

namespace sirrel {

REGISTER(WorldObject_ProjectileDestroyer)

void WorldObject_ProjectileDestroyer::TriggerEntered(Collider& other) {
  if (!other.HasTag("Projectile")) return;
  if (const Ref<Projectile> shot = other.Get<Projectile>()) shot->DestroyMe();
}

}  // namespace sirrel

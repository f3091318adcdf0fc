/*
 * Shatters the prop at its first touch by a projectile; `shattered` keeps a second touch from
 * spawning remains again.
 */
#include "game/enemies/arrow_destroyable.h"

#include "engine/physics/collider.h"

namespace sirrel {

REGISTER(WorldObject_ArrowDestroyable)

void WorldObject_ArrowDestroyable::TriggerEntered(Collider& other) {
  if (!other.HasTag("Projectile") || std::exchange(shattered, true)) return;
  if (remains) remains.Spawn({.at = Position()});
  object->Destroy();
}

}  // namespace sirrel

/*
 * Breaks the floor in a routine: particles and sound at once, then the wait, then the destruction.
 */
#include "game/world/hazards/destroyable_floor.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"

namespace sirrel {

REGISTER(WorldObject_DestroyableFloor)

void WorldObject_DestroyableFloor::TriggerEntered(Collider& other) {
  if (other.HasTag("EnvironmentDestroyer")) InitiateDestoying();
}

void WorldObject_DestroyableFloor::InitiateDestoying() { StartRoutine(_InitiateDestroying()); }

Routine WorldObject_DestroyableFloor::_InitiateDestroying() {
  destructionParticles->Play();
  if (const Ref<SoundSource> sound = Get<SoundSource>()) sound->Play();
  co_await Seconds(destroyWaitTime);
  // Tested only after the wait, so with no floor set the particles and sound still play.
  if (toDestroy) toDestroy->Destroy();
}

}  // namespace sirrel

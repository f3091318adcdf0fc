#pragma once

#include "engine/particles/particles.h"
#include "engine/scene/behaviour.h"

namespace sirrel {

/// A trigger that breaks a floor when something tagged "EnvironmentDestroyer" enters it. A sound source on the same
/// object plays as it does.
class WorldObject_DestroyableFloor : public Behaviour {
 public:
  Ref<Object> toDestroy;
  float destroyWaitTime = 0;
  Ref<Particles> destructionParticles;
  SETTINGS(toDestroy, destroyWaitTime, destructionParticles)
  OPERATIONS(InitiateDestoying)

  void InitiateDestoying();

 private:
  void TriggerEntered(Collider& other) override;
  Routine _InitiateDestroying();
};

}  // namespace sirrel

#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/behaviour.h"

namespace sirrel {

class Body;

/// Costs a berry, whatever the shield, and nudges the character out the way she came.
class WorldObject_LightningBarrier : public Behaviour {
 public:
  /// Played over its sound source.
  SoundClip zapSound;
  SETTINGS(zapSound)

 private:
  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;
  void PhysicsStep() override;
  Routine _PushBack();

  Ref<Body> rb;
  /// Her velocity as she came in.
  Vec2 vel;
  bool inside = false;
  bool afterPush = false;
};

}  // namespace sirrel

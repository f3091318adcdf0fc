#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// Something that the character picks up by touching it.
class Collectable : public Behaviour {
 public:
  void TriggerEntered(Collider& col) override;

 protected:
  virtual void Collect() = 0;

  /// Hides it and makes it untouchable, with its sound and, if it has one, its burst of particles.
  void Vanish();
  /// Destroys the object once the sound and the particles are over.
  Routine _DestroyWhenQuiet();
};

}  // namespace sirrel

#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// A zone that no shot gets through.
class WorldObject_ProjectileDestroyer : public Behaviour {
 private:
  void TriggerEntered(Collider& other) override;
};

}  // namespace sirrel

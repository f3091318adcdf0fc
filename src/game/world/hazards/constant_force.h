#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

class Body;

/// Gives its own body the impulse `force` in every physics step.
class WorldObject_AddConstantForce : public Behaviour {
 public:
  Vec2 force;
  SETTINGS(force)

 private:
  void Enabled() override;
  void PhysicsStep() override;

  Ref<Body> rb;
};

}  // namespace sirrel

/*
 * Enters a body in the current physics world while it is enabled, and refuses a mass of zero or
 * less when it is built.
 */
#include "engine/physics/body.h"

#include "engine/physics/physics_world.h"

namespace sirrel {

REGISTER(Body)

void Body::AddImpulse(Vec2 impulse) {
  // With a mass of 2, an impulse of (4, 0) adds (2, 0) to the velocity.
  if (type == BodyType::DYNAMIC) velocity += impulse / mass;
}

void Body::Built() {
  if (mass <= 0) throw Fault("a body's mass must be above zero");
}

void Body::Enabled() { PhysicsWorld::Current().Add(*this); }

void Body::Disabled() { PhysicsWorld::Current().Remove(*this); }

}  // namespace sirrel

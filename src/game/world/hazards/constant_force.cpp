/*
 * Looks up the body at each enabling and pushes it in each physics step; without one it does
 * nothing.
 */
#include "game/world/hazards/constant_force.h"

#include "engine/physics/body.h"

namespace sirrel {

REGISTER(WorldObject_AddConstantForce)

void WorldObject_AddConstantForce::Enabled() { rb = Get<Body>(); }

void WorldObject_AddConstantForce::PhysicsStep() {
  if (rb) rb->AddImpulse(force);
}

}  // namespace sirrel

/*
 * Adds a small turn about z at each physics step while `rotating` is set.
 */
#include "game/world/lever/rotate.h"

namespace sirrel {

REGISTER(WorldObject_Rotate)

void WorldObject_Rotate::StartConstantRotation(int direction) {
  // From 5, two calls with -1 give -5 and then 5; a call with 1 gives 5 from either.
  rotationSpeed = direction == 1 ? std::abs(rotationSpeed) : -rotationSpeed;
  rotating = true;
}

void WorldObject_Rotate::PhysicsStep() {
  if (rotating) object->TurnBy({0, 0, rotationSpeed * Time::Delta()});
}

}  // namespace sirrel

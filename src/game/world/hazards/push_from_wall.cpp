#include "game/world/hazards/push_from_wall.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace sirrel {

REGISTER(Rock_PushFromWall)

// Once, however often `objectList` names it: leaving takes one away, and a second would push it on after it has gone.
void Rock_PushFromWall::TriggerEntered(Collider& other) {
  if (std::ranges::count(objectList, other.object) > 0) listOfObjectsToPush.push_back(other.object);
}

void Rock_PushFromWall::TriggerExited(Collider& other) {
  const auto found = std::ranges::find(listOfObjectsToPush, other.object);
  if (found != listOfObjectsToPush.end()) listOfObjectsToPush.erase(found);
}

void Rock_PushFromWall::PhysicsStep() {
  for (const Ref<Object>& pushed : listOfObjectsToPush) {
    if (pushed) pushed->Get<Body>()->AddImpulse({dir == Direction::RIGHT ? pushForce : -pushForce, 0});
  }
}

}  // namespace sirrel

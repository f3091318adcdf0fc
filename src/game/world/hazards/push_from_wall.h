#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace sirrel {

/// A zone that pushes chosen bodies away from a wall, so that none is lost against it.
class Rock_PushFromWall : public Behaviour {
 public:
  NESTED_ENUM(Direction, LEFT, RIGHT)

  std::vector<Ref<Object>> objectList;
  Direction dir = Direction::LEFT;
  /// The impulse of each physics step.
  float pushForce = 0.1f;
  SETTINGS(objectList, dir, pushForce)

 private:
  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;
  void PhysicsStep() override;

  std::vector<Ref<Object>> listOfObjectsToPush;
};

}  // namespace sirrel

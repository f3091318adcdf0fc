#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// Turns a wheel, or anything else, steadily about its own z axis.
class WorldObject_Rotate : public Behaviour {
 public:
  bool rotating = false;
  /// Degrees a second, anticlockwise.
  float rotationSpeed = 5;
  SETTINGS(rotating, rotationSpeed)

  /// 1 turns it anticlockwise; any other direction reverses the way it last turned.
  void StartConstantRotation(int direction);
  void StopConstantRotation() { rotating = false; }

 private:
  void PhysicsStep() override;
};

}  // namespace sirrel

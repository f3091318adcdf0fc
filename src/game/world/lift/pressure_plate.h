#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// A plate that the character's weight flattens. Subclasses say what that does.
class WorldObject_PressurePlate : public Behaviour {
 protected:
  virtual void PlatePushed();
  virtual void PlateReleased() {}

 private:
  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;
};

}  // namespace sirrel

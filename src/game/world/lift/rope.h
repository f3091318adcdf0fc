#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// Keeps its sprite, which stands on its origin, just long enough to reach up to a pulley.
class WorldObject_Rope : public Behaviour {
 public:
  Ref<Object> pulley;
  SETTINGS(pulley)

 private:
  void LateStep() override;

  float length = 0;
};

}  // namespace sirrel

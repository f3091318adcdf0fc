#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// Fades its object out, with all below it, and then destroys it.
class WorldObject_FadeAway : public Behaviour {
 public:
  bool onEnable = false;
  float delay = 0;
  SETTINGS(onEnable, delay)
  OPERATIONS(Fade, DestroyObject)

  /// Gives `target` one of these, and sets it going.
  static void FadeAfter(Object& target, float seconds);

  void Fade();
  void DestroyObject() { object->Destroy(); }

 private:
  void Enabled() override;
};

}  // namespace sirrel

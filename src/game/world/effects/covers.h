#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// Fades slowly away, with all below it, while the character is in its trigger.
class WorldObject_GroundFader : public Behaviour {
 private:
  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;
};

/// A trigger that takes the false wall off a hidden room while the character is inside. A sound source on the same
/// object plays when he first finds it.
class SecretRoom : public Behaviour {
 public:
  /// A sprite or a ground.
  Ref<Object> secretRoomWall;
  SETTINGS(secretRoomWall)

  void Colorize(float a);

 private:
  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;
  void FadeWall(float from, float to);

  bool found = false;
};

}  // namespace sirrel

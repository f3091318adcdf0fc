#pragma once

#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/scene/behaviour.h"

namespace sirrel {

/// A leaf platform that wilts under the character and grows back. Its leaves are the children of its first child.
class WorldObject_FadingPlant : public Behaviour {
 public:
  SoundClip appearingLeavesSFX;
  SoundClip disaapearingLeavesSFX;
  SETTINGS(appearingLeavesSFX, disaapearingLeavesSFX)

 private:
  void Woken() override;
  void Enabled() override;
  void CollisionBegan(Collider& other) override;
  Routine _StartCountdown();
  void Grow();
  void ScaleBushes(Vec3 scale, float seconds);

  std::vector<Ref<Object>> bushes;
  Vec3 bushStartScale;
  RoutineHandle countdown;
};

}  // namespace sirrel

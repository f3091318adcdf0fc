#pragma once

#include "engine/scene/behaviour.h"
#include "game/characters/locomotion/flying.h"

namespace sirrel {

class Animator;
class PlayableCharacter_Attack;

/// What the ladies' and the Queen's figures share: they tell their animator which way the character flies.
class FlyerAnimation : public Behaviour {
 protected:
  void Enabled() override;
  void SetFlight(bool side, bool up, bool down);

  Ref<Animator> anim;

 private:
  void ChangeFlight(float x, float y);

  /// The joystick has been let go.
  bool noHorizontalTouches = false;
};

/// Drives the ladies' figure.
class AnimationController_Ladies : public FlyerAnimation {
 public:
  Ref<PlayableCharacter_Flying> flying;
  SETTINGS(flying)

 private:
  void Enabled() override;
  void FrameStep() override;

  Ref<PlayableCharacter_Attack> pc_attack;
};

/// Drives the Queen's figure. She reaches out for a bolt and for telekinesis alike.
class AnimationController_Queen : public FlyerAnimation {
 private:
  void Enabled() override;
};

}  // namespace sirrel

#pragma once

#include "game/enemies/creature_animation.h"
#include "game/enemies/creature_sounds.h"

namespace sirrel {

/// Plays the bat's attack, and reports its moments.
class AnimationController_Bat : public AnimationController_Creature {
 public:
  Ref<Sprite> animationSprite;
  SETTINGS(animationSprite)

  Event<> ShouldThrowSting;
  Event<> FinishedAttack;

 private:
  void Enabled() override;
  Ref<Sprite> Figure() const override { return animationSprite; }
  void OnShouldThrowSting() { ShouldThrowSting.Raise(); }
  void OnFinishedAttack() { FinishedAttack.Raise(); }
  OPERATIONS(OnShouldThrowSting, OnFinishedAttack)
};

/// The bat's screech, the whip of its tail and its last squeak.
class AudioController_Bat : public AudioController_Creature {
 public:
  SoundClip screech;
  SoundClip sting;
  SoundClip death;
  SETTINGS(screech, sting, death)

 private:
  void Enabled() override;
};

}  // namespace sirrel

#pragma once

#include "game/enemies/creature_animation.h"
#include "game/enemies/creature_sounds.h"

namespace sirrel {

/// Plays the spitter's attack, and reports its moments.
class AnimationController_SpittinMartyr : public AnimationController_Creature {
 public:
  Event<> ShouldFireProjectile;
  Event<> MartyrFinishedAttack;

 private:
  void Enabled() override;
  void OnShouldFireProjectile() { ShouldFireProjectile.Raise(); }
  void OnMartyrFinishedAttack() { MartyrFinishedAttack.Raise(); }
  OPERATIONS(OnShouldFireProjectile, OnMartyrFinishedAttack)
};

/// The spitter's shuffle, spit and groan.
class AudioController_SpittingMartyr : public AudioController_Creature {
 public:
  SoundClip movementClip;
  SoundClip attack;
  SoundClip death;
  SETTINGS(movementClip, attack, death)

 private:
  void Enabled() override;
};

}  // namespace sirrel

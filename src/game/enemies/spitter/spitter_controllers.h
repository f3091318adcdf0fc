/*
 * Declares the spitter's animation and sound listeners. The animation and SpittingMartyr_Attack
 * listen to each other: the attack's event starts the clip, and the clip's fire moment goes back
 * to release the rock.
 */
#pragma once

#include "game/enemies/creature_animation.h"
#include "game/enemies/creature_sounds.h"

namespace sirrel {

/// Plays the spitter's attack, and reports its moments.
class AnimationController_SpittinMartyr : public AnimationController_Creature {
 public:
  Ref<Sprite> animationSprite;
  SETTINGS(animationSprite)

  Event<> ShouldFireProjectile;
  Event<> MartyrFinishedAttack;

 private:
  void Enabled() override;
  Ref<Sprite> Figure() const override { return animationSprite; }
  // May be called more than once in a spit, since FireProjectile takes the target on the first
  // call and returns early after that.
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

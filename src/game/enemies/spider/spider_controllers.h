/*
 * Declares the two listeners that give a spider its picture and its sound. The animation one also
 * works outwards, passing moments of the attack on as events.
 */
#pragma once

#include "game/enemies/creature_animation.h"
#include "game/enemies/creature_sounds.h"

namespace sirrel {

/// Plays the spider's attack, and reports its moments.
class AnimationController_Spider : public AnimationController_Creature {
 public:
  Ref<Sprite> animationSprite;
  SETTINGS(animationSprite)

  Event<> ShouldThrowWeb;
  Event<> FinishedAttack;

 private:
  void Enabled() override;
  Ref<Sprite> Figure() const override { return animationSprite; }
  // Like the handler below, it only raises its event; what the moment leads to is up to the
  // listeners.
  void OnShouldThrowWeb() { ShouldThrowWeb.Raise(); }
  void OnFinishedAttack() { FinishedAttack.Raise(); }
  OPERATIONS(OnShouldThrowWeb, OnFinishedAttack)
};

/// The spider's scuttle, hiss and shriek.
class AudioController_Spider : public AudioController_Creature {
 public:
  SoundClip movementClip;
  SoundClip deathClip;
  SoundClip attackClip;
  SETTINGS(movementClip, deathClip, attackClip)

 private:
  void Enabled() override;
};

}  // namespace sirrel

/*
 * Declares how the blob's bite is seen and heard; the animation also paces the bite by raising the
 * two moments its routine waits for.
 */
#pragma once

#include "game/enemies/creature_animation.h"
#include "game/enemies/creature_sounds.h"

namespace sirrel {

/// Plays the blob's bite, and reports its moments.
class AnimationController_SharpteethBlob : public AnimationController_Creature {
 public:
  Ref<Sprite> animatioSprite;
  SETTINGS(animatioSprite)

  Event<> AnticipationAnimationDone;
  // Awaited after `BlobBit`, and it hurts only a character still inside. Each wind-up first
  // forgets an earlier one.
  Event<> ShouldMakeDamage;

 private:
  void Enabled() override;
  Ref<Sprite> Figure() const override { return animatioSprite; }
  void OnAnticipationAnimationDone() { AnticipationAnimationDone.Raise(); }
  void OnShouldMakeDamage() { ShouldMakeDamage.Raise(); }
  OPERATIONS(OnAnticipationAnimationDone, OnShouldMakeDamage)
};

/// The blob's squelch, snap and pop.
class AudioController_SharpteethBlob : public AudioController_Creature {
 public:
  SoundClip movement;
  SoundClip bite;
  SoundClip death;
  SETTINGS(movement, bite, death)

 private:
  void Enabled() override;
};

}  // namespace sirrel

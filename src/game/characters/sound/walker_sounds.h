#pragma once

#include "game/characters/sound/character_sounds.h"
#include "game/characters/sound/surface.h"

namespace sirrel {

class PlayableCharacter_Jumping;
class PlayableCharacter_Running;

/// What Tamino's and Papageno's sounds share: footsteps that suit the ground, for as long as he runs on it.
class WalkerSounds : public CharacterSounds {
 public:
  SoundClip hurt;
  SoundClip death;
  SoundClip jumpEffect;
  SoundClip stoneMovement;
  SoundClip woodMovement;
  SoundClip grassMovement;
  SoundClip dirtMovement;
  SETTINGS(surface, hurt, death, jumpEffect, stoneMovement, woodMovement, grassMovement, dirtMovement)

 protected:
  static constexpr float kStepVolume = 0.4f;

  void Enabled() override;

  Ref<PlayableCharacter_Jumping> jumper;

 private:
  void FrameStep() override;
  void ChooseSteps();

  Ref<PlayableCharacter_Running> runner;
  SoundClip steps;
};

/// Tamino's sounds.
class AudioController_Tamino : public WalkerSounds {
 public:
  SoundClip arrowDraw;
  SoundClip arrowShot;
  SoundClip shieldEffect;
  /// If set, these take the place of its children's sources.
  Ref<SoundSource> walkingAudioSource;
  Ref<SoundSource> effectsAudioSource;
  SETTINGS(arrowDraw, arrowShot, shieldEffect, walkingAudioSource, effectsAudioSource)

 private:
  void Enabled() override;
};

/// Papageno's sounds.
class AudioController_Papageno : public WalkerSounds {
 public:
  SoundClip wingBurst;
  SoundClip rockAttack;
  SETTINGS(wingBurst, rockAttack)

 private:
  void Enabled() override;
};

}  // namespace sirrel

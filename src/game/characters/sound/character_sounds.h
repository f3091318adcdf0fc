#pragma once

#include "game/game_state/audio_controller.h"

namespace sirrel {

/// The base of the characters' sound controllers. Its first child is the source for steps or wings, its second the one
/// for effects.
class CharacterSounds : public AudioController {
 protected:
  void Enabled() override;
  void PlayEffect(SoundClip clip, float volume = kNormalVolume, float lowestPitch = 1, float highestPitch = 1);
  /// Keeps that clip going on the movement source, or stops it.
  void KeepMoving(bool moving, SoundClip clip);

  Ref<SoundSource> movementSource;
  Ref<SoundSource> effectsSource;
};

}  // namespace sirrel

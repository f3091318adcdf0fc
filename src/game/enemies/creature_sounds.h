#pragma once

#include "game/game_state/audio_controller.h"

namespace sirrel {

class Creature;

/// The voice of the creature above it, on this object's sound source: a loop while it moves, and cries on top of that.
class AudioController_Creature : public AudioController {
 protected:
  static constexpr float kVolume = 0.3f;

  /// For `Enabled`. The clips may be empty.
  void Accompany(SoundClip movementLoop, SoundClip deathCry, float deathVolume = kVolume);
  void Cry(SoundClip clip, float volume = kVolume);

  Ref<Creature> creature;

 private:
  void MoveStart(SoundClip movementLoop);
  void MoveStop();
  void Death(SoundClip deathCry, float volume);

  Ref<SoundSource> effectsAS;
};

}  // namespace sirrel

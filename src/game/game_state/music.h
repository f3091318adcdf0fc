#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/behaviour.h"

namespace sirrel {

/// The scene's music player, on an object with a sound source. Without one, its operations do nothing.
class Audio_OSTController : public Behaviour {
 public:
  /// Set by a death: every new track starts at `clipTime`, where the music then was.
  static inline RunState<bool> playFromDeath;
  static inline RunState<float> clipTime;

  /// Cross-fades to `track`, unless that is playing already.
  static void PlayOST(SoundClip track, float volume);
  /// Fades out and stops.
  static void StopOST();

 private:
  void Enabled() override;
  static void PlyDeath();
};

/// The scene's ambience player, which is like the music player but fades at half the pace and ignores deaths.
class Audio_AmbientsController : public Behaviour {
 public:
  static void PlayAmbient(SoundClip track, float volume);
  static void StopAmbient();

 private:
  void Enabled() override;
};

}  // namespace sirrel

#pragma once

#include <vector>

#include "engine/audio/voice.h"

namespace sirrel {

class SoundSource;

/// All of the game's sound together.
class Sound {
 public:
  static float Volume();
  static void SetVolume(float volume);
  /// Holds every source where it is, except those that ignore the pause.
  static bool IsPaused();
  static void SetPaused(bool paused);

  /// What is playing now, for a `SoundDevice`.
  static std::vector<Voice> Voices();
  /// The tick's phase that moves the sources on.
  static void Step();

 private:
  friend class SoundSource;

  static void NoteSounding(SoundSource& source);
};

}  // namespace sirrel

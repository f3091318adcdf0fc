#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/voice.h"

namespace sirrel {

/// Makes the voices heard. It only observes: the game plays the same with no device. One may exist at a time.
class SoundDevice {
 public:
  enum Output {
    SPEAKERS,
    MEMORY,  ///< Time passes only in Render.
  };

  static constexpr int kRate = 44100;
  static constexpr int kFramesPerTick = kRate / 60;

  /// A device that does not open is no error; it stays silent.
  explicit SoundDevice(Output output = SPEAKERS);
  ~SoundDevice();

  bool IsOpen() const { return mixer != nullptr; }

  /// Brings what is heard into line with `voices`, usually `Sound::Voices()`. Call it once for each picture or tick.
  void Update(std::span<const Voice> voices);

  /// Mixes the next frames of a MEMORY device onto the end of `stereo`, interleaved. See WriteWav.
  void Render(std::vector<float>& stereo, int frames = kFramesPerTick);

 private:
  struct Mixer;

  std::unique_ptr<Mixer> mixer;
};

}  // namespace sirrel

#pragma once

#include <cstdint>
#include <string>

namespace sirrel {

/// A baked sound, as the content's index of sounds describes it.
struct SoundAsset {
  std::string name;
  std::string path;
  float seconds = 0;
  bool streamed = false;  ///< Too long to be kept in memory.
};

/// One sound that is playing at this moment, as a device needs to know it.
struct Voice {
  uint64_t id = 0;  ///< New at every start and every jump, and never used again.
  const SoundAsset* sound = nullptr;
  float startedAt = 0;  ///< The second of the sound at which this voice began.
  float position = 0;
  float gain = 1;
  float pitch = 1;
  bool loop = false;
  bool paused = false;
};

}  // namespace sirrel

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct sf_private_tag;

namespace sirrel {

/// A mono or stereo sound file, open for decoding. One that could not be opened has no frames.
class SoundFile {
 public:
  explicit SoundFile(const std::string& path);
  SoundFile(const SoundFile&) = delete;
  SoundFile& operator=(const SoundFile&) = delete;
  ~SoundFile();

  int Channels() const { return channels; }
  int Rate() const { return rate; }
  int64_t Frames() const { return frames; }

  void Seek(float seconds);
  /// The next `count` frames, interleaved; fewer at the end, unless `loop` carries on from the start.
  std::vector<float> Read(int64_t count, bool loop = false);

 private:
  sf_private_tag* file = nullptr;
  int channels = 1;
  int rate = 1;
  int64_t frames = 0;
};

/// Writes interleaved stereo samples as a WAV file of floats, in which clipping would still show.
[[nodiscard]] bool WriteWav(const std::string& path, std::span<const float> stereo, int rate);

}  // namespace sirrel

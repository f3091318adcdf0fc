/*
 * Reads sound through libsndfile and writes float WAV files. The constructor records a format only
 * for a file it accepts; otherwise the frame count stays zero, which makes Seek and Read do
 * nothing. Read goes on from where the last Read or Seek stopped.
 */
#include "engine/audio/sound_file.h"

#include <sndfile.h>

#include <algorithm>

#include "engine/core/log.h"

namespace sirrel {

SoundFile::SoundFile(const std::string& path) {
  SF_INFO info{};
  file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file || info.channels > 2) {
    LogError("Cannot play " + path);
    return;
  }
  channels = info.channels;
  rate = info.samplerate;
  frames = info.frames;
}

SoundFile::~SoundFile() {
  if (file) sf_close(file);
}

void SoundFile::Seek(float seconds) {
  if (frames > 0) sf_seek(file, std::clamp<int64_t>(seconds * rate, 0, frames - 1), SEEK_SET);
}

std::vector<float> SoundFile::Read(int64_t count, bool loop) {
  if (frames == 0) return {};
  std::vector<float> samples(count * channels);
  int64_t done = sf_readf_float(file, samples.data(), count);
  // A short file may go round several times: with 100 frames, standing at 80, a count of 250 is
  // filled by 20, 100, 100 and 30.
  while (loop && done < count) {
    Seek(0);
    const int64_t more = sf_readf_float(file, &samples[done * channels], count - done);
    if (more <= 0) break;
    done += more;
  }
  samples.resize(done * channels);
  return samples;
}

bool WriteWav(const std::string& path, std::span<const float> stereo, int rate) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = 2;
  info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) return false;
  const auto count = static_cast<sf_count_t>(stereo.size());
  const bool written = sf_write_float(file, stereo.data(), count) == count;
  // The close comes first in the condition so that it happens even after a short write.
  return sf_close(file) == 0 && written;
}

}  // namespace sirrel

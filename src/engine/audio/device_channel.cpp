#include "engine/audio/device_channel.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>

namespace sirrel {
namespace {

// The queue holds about a second and a half, which bridges the loading of a scene.
constexpr size_t kChunkCount = 16;
constexpr int64_t kChunkFrames = 4096;

// A voice is first seen a few ticks after it began. Up to this age it is played whole, so that it keeps its attack.
constexpr float kLateStartSeconds = 0.25f;
constexpr float kLowestPitch = 0.01f;

}  // namespace

DeviceBuffer::DeviceBuffer() { alGenBuffers(1, &id); }

DeviceBuffer::~DeviceBuffer() { alDeleteBuffers(1, &id); }

bool DeviceBuffer::Fill(SoundFile& file, int64_t frames, bool loop) {
  const std::vector<float> samples = file.Read(frames, loop);
  if (samples.empty()) return false;
  const ALenum format = file.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
  alBufferData(id, format, samples.data(), samples.size() * sizeof(float), file.Rate());
  return true;
}

DeviceChannel::DeviceChannel(const Voice& voice, const DeviceBuffer* whole) : chunks(whole ? 0 : kChunkCount) {
  alGenSources(1, &source);
  alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  const float age = voice.position - voice.startedAt;
  const float start = age >= 0 && age < kLateStartSeconds ? voice.startedAt : voice.position;
  if (whole) {
    alSourcei(source, AL_BUFFER, whole->Id());
    alSourcef(source, AL_SEC_OFFSET, start);
  } else {
    stream = std::make_unique<SoundFile>(voice.sound->path);
    stream->Seek(start);
  }
}

DeviceChannel::~DeviceChannel() { alDeleteSources(1, &source); }

void DeviceChannel::Follow(const Voice& voice) {
  alSourcef(source, AL_GAIN, voice.gain);
  alSourcef(source, AL_PITCH, std::max(voice.pitch, kLowestPitch));
  if (!stream) alSourcei(source, AL_LOOPING, voice.loop);

  // A stream stops when its queue runs dry, and goes on once it is fed. An effect that has stopped is over.
  const int state = State(AL_SOURCE_STATE);
  const bool hasMore = stream ? FeedStream(voice.loop) : state != AL_STOPPED;
  if (voice.paused && state == AL_PLAYING) alSourcePause(source);
  if (!voice.paused && state != AL_PLAYING && hasMore) alSourcePlay(source);
}

void DeviceChannel::Silence() { alSourcef(source, AL_GAIN, 0); }

int DeviceChannel::State(int property) const {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

bool DeviceChannel::FeedStream(bool loop) {
  for (int played = State(AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source, 1, &buffer);
  }
  // A stopped source counts whatever is queued as played, so it goes back to its first state.
  if (State(AL_SOURCE_STATE) == AL_STOPPED && State(AL_BUFFERS_QUEUED) == 0) alSourceRewind(source);

  size_t queued = State(AL_BUFFERS_QUEUED);
  for (; queued < chunks.size() && chunks[nextChunk].Fill(*stream, kChunkFrames, loop); ++queued) {
    const ALuint buffer = chunks[nextChunk].Id();
    alSourceQueueBuffers(source, 1, &buffer);
    nextChunk = (nextChunk + 1) % chunks.size();
  }
  return queued > 0;
}

}  // namespace sirrel

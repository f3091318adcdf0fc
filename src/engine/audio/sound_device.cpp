/*
 * Plays a list of voices through OpenAL by matching it, at each update, with the channels left
 * from the update before. Known voices keep their channel, new ones get one if there is room, and
 * vanished ones are silenced and held a little longer before they are destroyed. Without a context
 * there is no mixer, and each public call then does without it.
 */
#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <map>
#include <utility>

#include "engine/audio/device_channel.h"
#include "engine/core/log.h"

namespace sirrel {
namespace {

constexpr size_t kMaxChannels = 96;
constexpr size_t kUpdatesToRampDown = 3;

/// The system's sound libraries complain on the terminal of every device that they try in vain. This mutes it.
class MutedErrorStream {
 public:
  MutedErrorStream() {
    // The members below are initialised before this body runs. The stream is redirected only if
    // both descriptors were obtained.
    if (kept >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
  }
  MutedErrorStream(const MutedErrorStream&) = delete;
  ~MutedErrorStream() {
    dup2(kept, STDERR_FILENO);
    close(kept);
    close(nowhere);
  }

 private:
  int kept = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
};

ALCdevice* OpenDefaultDevice() {
  // Needs a name: an unnamed temporary would be gone before the device is opened.
  const MutedErrorStream muted;
  return alcOpenDevice(nullptr);
}

/// An open device with its current context.
class Connection {
 public:
  explicit Connection(SoundDevice::Output output) {
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    if (output == SoundDevice::MEMORY) {
      // A loopback device must be told its format. It has to be stereo floats at kRate, as Render
      // hands over a float buffer with two values per frame.
      attributes.insert(attributes.end(), {ALC_FREQUENCY, SoundDevice::kRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                           ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    // The list of pairs ends with a zero.
    attributes.push_back(0);
    device = output == SoundDevice::MEMORY ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenDefaultDevice();
    if (device) context = alcCreateContext(device, attributes.data());
    if (context) alcMakeContextCurrent(context);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  ~Connection() {
    // A context should not be current when it is destroyed, and the device can close only after
    // its contexts are gone.
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
  }

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
};

}  // namespace

struct SoundDevice::Mixer {
  using Channels = std::map<uint64_t, DeviceChannel>;

  explicit Mixer(Output output) : connection(output) {}

  /// Null for a sound that is streamed.
  const DeviceBuffer* Cached(const SoundAsset& sound) {
    if (sound.streamed) return nullptr;
    // Each file is decoded at its first use and then kept as long as the mixer. Map entries do not
    // move, so the returned pointer stays good while others are added.
    const auto [entry, isNew] = effects.try_emplace(sound.path);
    if (isNew) {
      SoundFile file(sound.path);
      entry->second.Fill(file, file.Frames());
    }
    return &entry->second;
  }

  // Destroyed from the bottom up: channels before the buffers they play, and those before the device.
  Connection connection;
  std::map<std::string, DeviceBuffer> effects;
  Channels channels;
  std::deque<Channels> ended;  // Those of each of the last few updates.
};

SoundDevice::SoundDevice(Output output) : mixer(std::make_unique<Mixer>(output)) {
  if (mixer->connection.context) return;
  mixer.reset();
  Log("No sound device could be opened, so the game plays silently");
}

SoundDevice::~SoundDevice() = default;

void SoundDevice::Update(std::span<const Voice> voices) {
  if (!mixer) return;
  Mixer::Channels previous = std::exchange(mixer->channels, {});
  std::vector<const Voice*> starting;
  for (const Voice& voice : voices) {
    // Moves the map node itself, since a channel can be neither copied nor moved. What remains in
    // `previous` afterwards are the voices that ended.
    if (auto channel = previous.extract(voice.id)) {
      channel.mapped().Follow(voice);
      mixer->channels.insert(std::move(channel));
    } else if (voice.gain > 0) {  // Sounds that are out of earshot take no channel.
      starting.push_back(&voice);
    }
  }
  // New voices wait until all continuing ones have their channels back, so they cannot take a
  // place from those. With 90 going on and 10 starting, 6 get in; the others are tried again at
  // the next update.
  for (const Voice* voice : starting) {
    if (mixer->channels.size() >= kMaxChannels) break;
    mixer->channels.try_emplace(voice->id, *voice, mixer->Cached(*voice->sound)).first->second.Follow(*voice);
  }

  for (auto& [id, channel] : previous) channel.Silence();
  // Pushed even when empty, so that the queue counts updates. Channels silenced in update 10 are
  // destroyed in update 13.
  mixer->ended.push_back(std::move(previous));
  if (mixer->ended.size() > kUpdatesToRampDown) mixer->ended.pop_front();
}

void SoundDevice::Render(std::vector<float>& stereo, int frames) {
  const size_t start = stereo.size();
  // The new part is filled with zeros, so without a device it is silence of the right length. One
  // tick is 735 frames, or 1470 floats.
  stereo.resize(start + 2 * frames);
  if (mixer) alcRenderSamplesSOFT(mixer->connection.device, stereo.data() + start, frames);
}

}  // namespace sirrel

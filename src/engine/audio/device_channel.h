#pragma once

#include <memory>
#include <vector>

#include "engine/audio/sound_file.h"
#include "engine/audio/voice.h"

namespace sirrel {

/// Decoded samples in the device's memory.
class DeviceBuffer {
 public:
  DeviceBuffer();
  DeviceBuffer(const DeviceBuffer&) = delete;
  DeviceBuffer& operator=(const DeviceBuffer&) = delete;
  ~DeviceBuffer();

  /// Takes the next frames of `file`; false if there were none.
  bool Fill(SoundFile& file, int64_t frames, bool loop = false);
  unsigned Id() const { return id; }

 private:
  unsigned id = 0;
};

/// The device's side of one voice.
class DeviceChannel {
 public:
  /// Plays `whole`, or streams the voice's file when that is null.
  DeviceChannel(const Voice& voice, const DeviceBuffer* whole);
  DeviceChannel(const DeviceChannel&) = delete;
  DeviceChannel& operator=(const DeviceChannel&) = delete;
  ~DeviceChannel();

  void Follow(const Voice& voice);
  /// Ramps down to nothing, which unlike stopping makes no click.
  void Silence();

 private:
  int State(int property) const;
  /// Tops up the queue; whether anything is in it.
  bool FeedStream(bool loop);

  unsigned source = 0;
  std::unique_ptr<SoundFile> stream;
  std::vector<DeviceBuffer> chunks;  // A ring, of which those before `nextChunk` are queued.
  size_t nextChunk = 0;
};

}  // namespace sirrel

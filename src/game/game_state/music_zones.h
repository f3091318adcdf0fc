#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/behaviour.h"

namespace sirrel {

/// A trigger that stops or changes a track when the character enters it.
class TrackZone : public Behaviour {
 public:
  bool stopTrack = false;
  SoundClip audioTrackToPlay;
  float volume = 0.5f;
  SETTINGS(stopTrack, audioTrackToPlay, volume)

 private:
  void TriggerEntered(Collider& other) override;
  virtual void Stop() = 0;
  virtual void Play() = 0;
};

/// A zone that changes the music.
class Audio_OSTChanger : public TrackZone {
  void Stop() override;
  void Play() override;
};

/// A zone that changes the ambience.
class Audio_AmbientsChanger : public TrackZone {
  void Stop() override;
  void Play() override;
};

}  // namespace sirrel

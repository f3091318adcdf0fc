#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

namespace sirrel {

/// Plays clips from its object. Whether it plays and how far it has come follow from the ticks and the clip's length,
/// never from a device. It takes no notice of the time scale, and falls silent when it is disabled.
class SoundSource : public Component {
 public:
  /// Assigning another clip stops the one that is playing.
  SoundClip clip;
  /// Heard from 0 to 1. To fade it, hand a value tween a callable that sets it.
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  /// Plays whenever it is enabled.
  bool playOnWake = false;
  /// Plays on through `Sound::SetPaused`.
  bool ignoresPause = false;
  /// If above 0, it fades with distance from the main camera: full within half of this, silent beyond it. A screen is
  /// about 25 wide, so 24 suits a thing that should be heard while it is in view.
  float range = 0;
  SETTINGS(clip, volume, pitch, loop, playOnWake, ignoresPause, range)
  OPERATIONS(Play, Stop)

  /// Starts `clip` from its beginning. Does nothing without a clip, or while disabled or inactive.
  void Play();
  /// Makes that its clip, and plays it.
  void Play(SoundClip newClip);
  /// Plays a clip once, over whatever else it plays, at that share of its volume.
  void PlayOnce(SoundClip extra, float share = 1);
  /// Stops its clip and those that play once.
  void Stop();

  /// Whether `clip` is under way, paused or not.
  bool IsPlaying() const { return main.clip && main.clip == clip; }
  /// Seconds into `clip`; 0 when it is not playing.
  float PlaybackPosition() const { return IsPlaying() ? static_cast<float>(main.position) : 0; }
  /// Jumps while playing. A position beyond the clip's end wraps round.
  void SetPlaybackPosition(float seconds);

 private:
  friend class Sound;

  struct Playback {
    SoundClip clip;
    uint64_t voice = 0;
    float share = 1;
    float startedAt = 0;
    double position = 0;
  };

  void Enabled() override;
  void Disabled() override { Stop(); }
  Playback Begin(SoundClip played, float share, float from);
  /// One tick on; whether anything is left to play.
  bool Advance();
  bool IsPaused() const;

  Playback main;
  std::vector<Playback> extras;
  bool listed = false;
};

}  // namespace sirrel

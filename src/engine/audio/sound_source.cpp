/*
 * Tracks one main clip and any number of extras laid over it. Every start and jump goes through
 * Begin, which gives back an empty Playback for a clip without length or a source that is not
 * running. Advance then moves all of them by one tick and drops those that have ended.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/sound.h"
#include "engine/timing/time.h"

namespace sirrel {

REGISTER(SoundSource)

void SoundSource::Enabled() {
  if (playOnWake) Play();
}

void SoundSource::Play() { main = Begin(clip, 1, 0); }

void SoundSource::Play(SoundClip newClip) {
  clip = newClip;
  Play();
}

void SoundSource::PlayOnce(SoundClip extra, float share) {
  if (const Playback playback = Begin(extra, share, 0); playback.clip) extras.push_back(playback);
}

void SoundSource::Stop() {
  main = {};
  extras.clear();
}

void SoundSource::SetPlaybackPosition(float seconds) {
  if (IsPlaying()) main = Begin(clip, 1, std::fmod(std::max(seconds, 0.0f), clip.Length()));
}

SoundSource::Playback SoundSource::Begin(SoundClip played, float share, float from) {
  static uint64_t lastVoice = 0;
  if (played.Length() <= 0 || !IsRunning()) return {};
  // Announced only when not yet listed; Advance clears the flag once nothing is left, so a later
  // start announces it again.
  if (!std::exchange(listed, true)) Sound::NoteSounding(*this);
  return {played, ++lastVoice, share, from, from};
}

bool SoundSource::IsPaused() const { return Sound::IsPaused() && !ignoresPause; }

bool SoundSource::Advance() {
  const float step = IsPaused() ? 0 : std::max(pitch, 0.0f) * Time::kTick;
  const auto advancePastEnd = [step](Playback& playback) {
    return (playback.position += step) >= playback.clip.Length();
  };
  if (!IsPlaying()) {
    main = {};
  } else if (advancePastEnd(main)) {
    // Keeping the overshoot holds a loop in time: 2.01 in a clip of 2 seconds becomes 0.01, not 0.
    main.position = std::fmod(main.position, clip.Length());
    if (!loop) main = {};
  }
  std::vector<Playback> unfinished;
  for (Playback& extra : extras) {
    if (!advancePastEnd(extra)) unfinished.push_back(extra);
  }
  extras = std::move(unfinished);
  listed = main.clip || !extras.empty();
  return listed;
}

}  // namespace sirrel

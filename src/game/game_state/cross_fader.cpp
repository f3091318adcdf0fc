#include "game/game_state/cross_fader.h"

namespace sirrel {
namespace {

constexpr float kStep = 0.05f;
/// Keeps rounding from adding a last step that nobody could hear.
constexpr float kSlack = 1e-4f;

Routine _FadeTo(Ref<SoundSource> source, float volume, float stepSeconds) {
  while (source->volume != volume) {
    const bool lastStep = std::abs(source->volume - volume) < kStep + kSlack;
    source->volume = lastStep ? volume : MoveTowards(source->volume, volume, kStep);
    co_await Seconds(stepSeconds);
  }
}

Routine _FadeOut(Ref<SoundSource> source, float stepSeconds) {
  co_await _FadeTo(source, 0, stepSeconds);
  source->Stop();
}

Routine _PlayNextTrackAfterFadeOut(Ref<SoundSource> source, SoundClip track, float volume, float from,
                                   float stepSeconds) {
  if (source->IsPlaying()) co_await _FadeOut(source, stepSeconds);
  source->volume = 0;
  source->Play(track);
  source->SetPlaybackPosition(from);
  co_await _FadeTo(source, volume, stepSeconds);
}

}  // namespace

void CrossFader::Play(SoundClip track, float volume, float from) {
  if (!source) return;
  const bool playing = source->IsPlaying() && source->clip == track;
  // A track still fading out is leaving: left alone, it would fade away and the other one would play where the player
  // came back to it.
  const bool leaving = fade.IsRunning() && wanted != track;
  if (playing && !leaving) return;
  wanted = track;
  Start(playing ? _FadeTo(source, volume, stepSeconds)
                : _PlayNextTrackAfterFadeOut(source, track, volume, from, stepSeconds));
}

void CrossFader::Stop() {
  if (!source) return;
  wanted = {};
  Start(_FadeOut(source, stepSeconds));
}

void CrossFader::Start(Routine routine) {
  fade.Kill();
  fade = Routines::Start(std::move(routine), *source, source->object, {});
}

}  // namespace sirrel

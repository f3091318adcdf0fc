/*
 * Prepares the film, starts its soundtrack, fades the image in and plays. `VideoPlayedOnce` is
 * raised at the end, but also on a skip or when preparation takes too long, so listeners can move
 * on in each case.
 */
#include "game/story/opening_video/video_streamer.h"

#include "engine/audio/sound_source.h"
#include "engine/core/content_files.h"
#include "engine/film/film_image.h"
#include "engine/film/film_player.h"

namespace sirrel {
namespace {

constexpr float kPreparationSeconds = 5;

}  // namespace

REGISTER(Video_Streamer)

void Video_Streamer::StopVideo(bool fadeOut) {
  // The player does not exist until `_PlayVideo` has waited 0.4 seconds, so a stop can come before
  // there is one.
  if (videoPlayer) videoPlayer->Stop();
  // A killed routine no longer reaches its `Raise`, so a stopped film does not report an end
  // through it.
  _playVideo.Kill();
  if (fadeOut) StartRoutine(_FadeOutVideo());
}

void Video_Streamer::SkipToLastFrame() {
  if (videoPlayer) videoPlayer->SkipToLastFrame();
  VideoPlayedOnce.Raise();
}

void Video_Streamer::Lint() {
  if (!ContentExists("films/" + videoClip + ".ogv")) throw Fault("there is no film '" + videoClip + "'");
}

Routine Video_Streamer::_PlayVideo() {
  co_await Seconds(0.4f);
  videoPlayer = Get<FilmPlayer>();
  if (!videoPlayer) videoPlayer = object->Add<FilmPlayer>();
  videoPlayer->Prepare(videoClip);
  if (const Ref<SoundSource> soundtrack = Get<SoundSource>()) soundtrack->Play();

  // A film that is not ready within 5 seconds is passed over, and the event below follows at once.
  const double deadline = Time::Now() + kPreparationSeconds;
  while (!videoPlayer->IsPrepared() && !Time::HasReached(deadline)) co_await NextFrame();
  if (videoPlayer->IsPrepared()) {
    Get<FilmImage>()->player = videoPlayer;
    co_await _StepAlpha(1);
    videoPlayer->Play();
    co_await Seconds(videoPlayer->Length());
  }
  VideoPlayedOnce.Raise();
}

Routine Video_Streamer::_FadeOutVideo() {
  co_await _StepAlpha(0);
  co_await Seconds(0.2f);
  if (videoPlayer) videoPlayer->Remove();
}

Routine Video_Streamer::_StepAlpha(float target) {
  const Ref<FilmImage> img = Get<FilmImage>();
  // `MoveTowards` stops exactly on the target, so the comparison does come to an end. From 0 to 1
  // it takes about ten steps, or one second.
  while (img->Tint().a != target) {
    img->SetTint(kWhite.WithAlpha(MoveTowards(img->Tint().a, target, 0.1f)));
    co_await Seconds(0.1f);
  }
}

}  // namespace sirrel

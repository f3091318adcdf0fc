/*
 * Shows two screens in turn, then starts the film on the same object. When the film reports its
 * end, it is marked as watched and the text fades in.
 */
#include "game/story/opening_video/video_cinematic.h"

#include "engine/input/input.h"
#include "game/game_state/game_progress.h"
#include "game/story/opening_video/video_streamer.h"

namespace sirrel {
namespace {

// Counted in frames, not seconds: 150 frames last 2.5 seconds at 60 frames per second, and 5 at
// 30.
constexpr int kLogoFrames = 150;
constexpr int kNoticeFrames = 200;

}  // namespace

REGISTER(Video_Cinematic)

void Video_Cinematic::Woken() {
  StartRoutine(_WaitForHeadphonesScreen());
  Listen(Get<Video_Streamer>()->VideoPlayedOnce, &Video_Cinematic::FadeInText);
}

Routine Video_Cinematic::_WaitForHeadphonesScreen() {
  co_await _Show(tavrinImage, kLogoFrames);
  co_await _Show(headphonesImage, kNoticeFrames);
  co_await Seconds(0.1f);
  Get<Video_Streamer>()->PlayVideo();
}

Routine Video_Cinematic::_Show(Ref<Object> screen, int frames) {
  // Waits a frame before looking at the pointer, so the press that dismissed one screen does not
  // dismiss the next as well.
  do {
    co_await NextFrame();
  } while (--frames > 0 && !Input::PointerPressed());
  Tween(screen).FadeTo(0, {.seconds = 0.2f, .ease = Ease::LINEAR});
}

void Video_Cinematic::FadeInText() {
  Data_GameProgress::SetWatchedCinematic();
  Tween(tapToPlay->object)
      .Value(0, 1, [this](float value) { ColorizeText(value); }, {.seconds = 0.5f, .ease = Ease::LINEAR});
}

void Video_Cinematic::ColorizeText(float value) { tapToPlay->SetTint(tapToPlay->Tint().WithAlpha(value)); }

}  // namespace sirrel

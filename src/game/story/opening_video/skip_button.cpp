/*
 * Handles taps during and after the opening film. While it runs, a tap brings the skip button into
 * view if skipping is allowed, and touching the button jumps to the last frame behind a black
 * screen. Once the film has raised `VideoPlayedOnce`, a tap anywhere leaves the scene.
 */
#include "game/story/opening_video/skip_button.h"

#include "engine/audio/sound_source.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/extras/analytics.h"
#include "game/game_state/game_progress.h"
#include "game/game_state/player_data_object.h"
#include "game/game_state/scene_flow/loader.h"

namespace sirrel {
namespace {

constexpr const char* kFade = "buttonFade";
constexpr float kFadeSeconds = 0.3f;

}  // namespace

REGISTER(Button_SkipCinematic)

void Button_SkipCinematic::Enabled() {
  // Read once, on enabling: a first viewing cannot be skipped, even though the flag is set when
  // that viewing ends.
  if (!Data_GameProgress::GetWatchedCinematic()) canSkip = false;
  Listen(cinematic->VideoPlayedOnce, &Button_SkipCinematic::SetCinematicDone);
}

void Button_SkipCinematic::FrameStep() {
  if (!Input::PointerPressed()) return;
  // Tested before `canSkip`, which is false after a skip or on a first viewing, when a tap must
  // still lead on.
  if (cinematicDone) {
    Continue();
  } else if (canSkip && !reveal.IsRunning()) {
    reveal = StartRoutine(_Reveal());
  }
}

void Button_SkipCinematic::OnTouched() {
  if (!std::exchange(canSkip, false)) return;
  cinematic->Get<SoundSource>()->Stop();
  // Left running, the reveal's own fade would take over the skip's and keep the button in sight into the black.
  reveal.Kill();
  StartRoutine(_SkippedDelay());
}

// The very first run goes straight into the story, and a level that was left open is resumed.
void Button_SkipCinematic::Continue() {
  if (Loader::IsChangingScene()) return;
  LevelProgressionAnalytics::updateLevelAnalytics = true;
  // Read before the setter below, or the first run would already count as a later one and could go
  // to the menu.
  const bool toMenu = Data_GameProgress::GetFirstTimeCinematic() && !Data_GameProgress::Gameplay_LevelSessionActive();
  Data_GameProgress::SetFirstTimeCinematic();
  Loader::LoadNewScene(toMenu ? Loader::kMenuIndex : PlayerDataObject::playerData->SceneToLoadIndex());
}

Routine Button_SkipCinematic::_Reveal() {
  FadeTo(1);
  // The wait includes the fade in, so the button stands fully visible for 2 seconds. The whole
  // routine takes 2.6, and taps during it start no second one.
  co_await Seconds(kFadeSeconds + 2);
  FadeTo(0);
  co_await Seconds(kFadeSeconds);
}

Routine Button_SkipCinematic::_SkippedDelay() {
  Loader::GoToBlack();
  FadeTo(0);
  co_await Seconds(0.6f);
  // Raises `VideoPlayedOnce`, so from here on a tap leaves the scene.
  cinematic->SkipToLastFrame();
  co_await Seconds(1);
  Loader::GoFromBlack();
}

void Button_SkipCinematic::FadeTo(float alpha) {
  Tween().Stop(kFade);
  // Starts from the present alpha, so a fade that replaces another carries on without a jump.
  Tween().Value(Get<Image>()->Tint().a, alpha, [this](float value) { ColorizeObjects(value); },
                {.seconds = kFadeSeconds, .ease = Ease::LINEAR, .name = kFade});
}

void Button_SkipCinematic::ColorizeObjects(float value) {
  for (const Ref<Tintable>& part : object->GetAllInChildren<Tintable>()) part->SetTint(part->Tint().WithAlpha(value));
}

}  // namespace sirrel

/*
 * Fills a ring frame by frame during a touch: `StartLoading` shows it, stops both kinds of
 * movement and starts the fill, and the end of the touch undoes this through `ResetLoader`. A full
 * ring only raises `LoadingCompleted`; the character stays held until one of those two comes.
 */
#include "game/world/party/progress_bar_radial.h"

#include "game/characters/locomotion/flying.h"
#include "game/characters/locomotion/running.h"

namespace sirrel {

REGISTER(ProgressBar_Radial)

void ProgressBar_Radial::StartLoading() {
  Subscribe(interactive->StoppedTouch, &ProgressBar_Radial::StopLoading);
  Show(true);
  PlayableCharacter_Running::StopMovement();
  PlayableCharacter_Flying::StopMovement();
  // A second start replaces the running fill, so two never drive the ring at once.
  filling.Kill();
  filling = StartRoutine(Fill());
}

Routine ProgressBar_Radial::Fill() {
  // At a speed of 50 this takes about 2 seconds. The last step may overshoot 100, hence the clamp.
  for (float currentAmount = 0; currentAmount < 100;) {
    currentAmount += speed * Time::Delta();
    loadingBar->fillAmount = Clamp01(currentAmount / 100);
    co_await NextFrame();
  }
  LoadingCompleted.Raise();
}

void ProgressBar_Radial::StopLoading() {
  Unsubscribe(interactive->StoppedTouch);
  ResetLoader();
}

void ProgressBar_Radial::ResetLoader() {
  PlayableCharacter_Running::EnableMovement();
  PlayableCharacter_Flying::EnableMovement();
  filling.Kill();
  Show(false);
}

void ProgressBar_Radial::Show(bool shown) {
  for (const Ref<Image>& image : object->GetAllInChildren<Image>()) image->SetEnabled(shown);
}

}  // namespace sirrel

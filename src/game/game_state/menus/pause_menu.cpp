/*
 * Pauses and resumes the game and offers the ways out of a level. SetPaused switches the static
 * flag, the time scale and the sound together; these are not tied to one scene, so each way out
 * here calls SetPaused(false) before it loads a scene, and Button_Pause clears a leftover pause as
 * it wakes.
 */
#include "game/game_state/menus/pause_menu.h"

#include "engine/audio/sound.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "game/game_state/scene_flow/loader.h"

namespace sirrel {
namespace {

void SetPaused(bool paused) {
  Button_Pause::paused = paused;
  Time::SetScale(paused ? 0 : 1);
  Sound::SetPaused(paused);
}

// Lets a button's click be heard while SetPaused holds other sounds back; a button without a
// SoundSource is left alone.
void SetClickIgnoresPause(const Component& button, bool ignores) {
  if (const Ref<SoundSource> click = button.Get<SoundSource>()) click->ignoresPause = ignores;
}

}  // namespace

REGISTER(Button_Pause)
REGISTER(Button_Reload)
REGISTER(Button_MainMenu)
REGISTER(UI_AreYouSure_ToMainMenu)
REGISTER(Button_Controls)
REGISTER(UI_ControlSchemeMarks)

void Button_Pause::Woken() {
  // A pause in the very tick of a death's reload would leave the new scene frozen, with no menu to say why.
  if (paused) SetPaused(false);
}

void Button_Pause::Enabled() {
  Sound::SetVolume(1);
  SetClickIgnoresPause(*this, true);
}

void Button_Pause::OnTouched() {
  if (Loader::IsChangingScene()) return;  // The next scene would open silent, and believe itself paused.
  paused ? ResumeGame() : PauseGame();
}

void Button_Pause::Switch(bool pause) {
  SetPaused(pause);
  pauseContainer->SetActive(paused);
  Get<Image>()->picture = paused ? closeSprite : pauseSprite;
}

void Button_Reload::Enabled() { SetClickIgnoresPause(*this, false); }

void Button_Reload::OnTouched() {
  SetPaused(false);
  Loader::LoadNewSceneWithoutLoader(Scenes::ActiveIndex());
}

void Button_MainMenu::Enabled() { SetClickIgnoresPause(*this, true); }
void Button_MainMenu::OnTouched() { StartRoutine(_StartLoading()); }

Routine Button_MainMenu::_StartLoading() {
  // Under any other parent this only opens the question, and PressedYes does the loading.
  if (object->Parent()->name != "AllElements") {
    areYouSureObject->SetActive(true);
    co_return;
  }
  // The slide lasts 3 seconds but the menu loads after 1.5 + 1 = 2.5, a second after GoToBlack was
  // called.
  Tween(object->Parent()).MoveTo(Axes{.y = -1000}, {.seconds = 3, .ease = Ease::IN_QUAD});
  co_await Seconds(1.5f);
  Loader::GoToBlack();
  co_await Seconds(1);
  SetPaused(false);
  Scenes::Load(Loader::kMenuIndex);
}

void UI_AreYouSure_ToMainMenu::Woken() {
  noAS->ignoresPause = true;
  yesAS->ignoresPause = true;
}

void UI_AreYouSure_ToMainMenu::PressedYes() {
  SetPaused(false);
  Loader::LoadNewScene(Loader::kMenuIndex);
}

void Button_Controls::Woken() { SetClickIgnoresPause(*this, true); }

void UI_ControlSchemeMarks::Enabled() {
  Listen(InputSystem::UpdatedControlSystem, &UI_ControlSchemeMarks::Mark);
  // The event tells only of later changes, so the present scheme is marked here.
  Mark(InputSystem::GetControlType());
}

void UI_ControlSchemeMarks::Mark(InputSystem::InputControlTypes scheme) {
  swipes->SetActive(scheme == InputSystem::InputControlTypes::SWIPES);
  buttons->SetActive(scheme == InputSystem::InputControlTypes::BUTTONS);
}

}  // namespace sirrel

#pragma once

#include "engine/audio/sound_source.h"
#include "engine/graphics/picture.h"
#include "engine/scene/behaviour.h"
#include "game/characters/input/input_system.h"
#include "game/characters/input/touchable.h"
#include "game/game_state/menus/are_you_sure.h"

namespace sirrel {

/// Stops time and sound and shows the pause menu, or undoes that.
class Button_Pause : public Behaviour, public ITouchable {
 public:
  Ref<Object> pauseContainer;
  Picture pauseSprite;
  Picture closeSprite;
  SETTINGS(pauseContainer, pauseSprite, closeSprite)
  OPERATIONS(OnTouched)

  static inline RunState<bool> paused;

  void OnTouched() override;
  void PauseGame() { Switch(true); }
  void ResumeGame() { Switch(false); }

 private:
  void Woken() override;
  void Enabled() override;
  void Switch(bool pause);
};

/// Loads the level again, which goes on from its last torch.
class Button_Reload : public Behaviour, public ITouchable {
 public:
  OPERATIONS(OnTouched)

  void OnTouched() override;

 private:
  void Enabled() override;
};

/// Leads back to the menu. In the pause menu it asks first; under a parent named "AllElements" it lets that sink away.
class Button_MainMenu : public Behaviour, public ITouchable {
 public:
  Ref<Object> areYouSureObject;
  SETTINGS(areYouSureObject)
  OPERATIONS(OnTouched)

  void OnTouched() override;

 private:
  void Enabled() override;
  Routine _StartLoading();
};

/// Asks whether to leave the level for the menu. Closing the pause menu leaves the question for the next pause.
class UI_AreYouSure_ToMainMenu : public Behaviour, public IAreYouSureObject {
 public:
  Ref<SoundSource> noAS;
  Ref<SoundSource> yesAS;
  SETTINGS(noAS, yesAS)
  OPERATIONS(PressedYes, PressedNo)

  void PressedYes() override;
  void PressedNo() override { object->SetActive(false); }

 private:
  void Woken() override;
};

/// Shows the controls help for as long as it is held.
class Button_Controls : public Behaviour, public ITouchable {
 public:
  Ref<Object> controlBG;
  SETTINGS(controlBG)
  OPERATIONS(OnTouched, OnReleased)

  void OnTouched() override { controlBG->SetActive(true); }
  void OnReleased() { controlBG->SetActive(false); }

 private:
  void Woken() override;
};

/// Shows whichever of its two marks stands for the chosen control scheme.
class UI_ControlSchemeMarks : public Behaviour {
 public:
  Ref<Object> swipes;
  Ref<Object> buttons;
  SETTINGS(swipes, buttons)

 private:
  void Enabled() override;
  void Mark(InputSystem::InputControlTypes scheme);
};

}  // namespace sirrel

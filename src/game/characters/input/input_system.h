#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// Keeps the player's choice of control scheme, and shows the on-screen buttons when that is the choice.
class InputSystem : public Behaviour {
 public:
  enum class InputControlTypes { SWIPES, BUTTONS };

  Ref<Object> buttonsBG;
  SETTINGS(buttonsBG)
  OPERATIONS(ChooseSwipes, ChooseButtons)

  /// When it wakes, and at every choice.
  static inline Event<InputControlTypes> UpdatedControlSystem;

  static InputControlTypes GetControlType() { return chosenControlSystem; }
  /// 0 is swipes, anything else buttons.
  void ChangeInputSystem(int t);
  void ChooseSwipes() { ChangeInputSystem(0); }
  void ChooseButtons() { ChangeInputSystem(1); }

 private:
  void Woken() override;
  void GetSystemFromPrefs();
  void UpdateSystemInPrefs();
  void OnUpdatedControlSystem();

  static inline RunState<InputControlTypes> chosenControlSystem;
};

}  // namespace sirrel

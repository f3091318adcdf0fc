/*
 * Loads the control scheme from the preferences on waking and stores each later choice; both paths
 * end by raising the event, then showing or hiding the buttons.
 */
#include "game/characters/input/input_system.h"

#include "engine/storage/preferences.h"

namespace sirrel {
namespace {

constexpr std::string_view kPreference = "inputControls";

InputSystem::InputControlTypes SchemeOf(int number) {
  return number != 0 ? InputSystem::InputControlTypes::BUTTONS : InputSystem::InputControlTypes::SWIPES;
}

}  // namespace

REGISTER(InputSystem)

void InputSystem::Woken() {
  // Comes first, because the announcement that follows reads the loaded choice.
  GetSystemFromPrefs();
  OnUpdatedControlSystem();
}

void InputSystem::ChangeInputSystem(int t) {
  chosenControlSystem = SchemeOf(t);
  UpdateSystemInPrefs();
}

void InputSystem::GetSystemFromPrefs() { chosenControlSystem = SchemeOf(Preferences::Get(kPreference)); }

void InputSystem::UpdateSystemInPrefs() {
  // Stores the normalised 0 or 1, not the raw argument: ChangeInputSystem(5) is kept as 1.
  Preferences::Set(kPreference, static_cast<int>(GetControlType()));
  OnUpdatedControlSystem();
}

void InputSystem::OnUpdatedControlSystem() {
  UpdatedControlSystem.Raise(GetControlType());
  buttonsBG->SetActive(GetControlType() == InputControlTypes::BUTTONS);
}

}  // namespace sirrel

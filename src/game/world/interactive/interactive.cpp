/*
 * Keeps an object's layer and overlays in step with whether it can be acted on, and pairs each
 * accepted touch with its release. Entering the trigger or the start of a party button's drag
 * lights it up; leaving or the end of a drag puts it out. The input's events supply the touch that
 * a later release is compared with.
 */
#include "game/world/interactive/interactive.h"

#include "game/world/contact.h"
#include "game/world/party/button_draggable.h"

namespace sirrel {

void Interactive::OnEnableOverride() {
  object->layer = "Default";
  Listen(Button_Draggable::StartedDrag, &Interactive::TurnToInteractive);
  Listen(Button_Draggable::StoppedDrag, &Interactive::TurnFromInteractive);
  Listen(Input_Controller::NewTouchAdded, &Interactive::CheckIfInteractiveTouch);
  Listen(Input_Controller::TouchInformationRemoved, &Interactive::OnTouchReleased);
}

void Interactive::TriggerEntered(Collider& other) {
  if (!IsCharacter(other)) return;
  inRange = true;
  TurnToInteractive();
}

void Interactive::TriggerExited(Collider& other) {
  if (!IsCharacter(other)) return;
  inRange = false;
  TurnFromInteractive();
}

void Interactive::OnTouched() {
  const auto busy = [](const Ref<Interactive>& each) { return each->IsBusy(); };
  // The object's interactives are all asked, this one included. `activating` turns down a second
  // touch until the first is released.
  if (activating || std::ranges::any_of(object->GetAll<Interactive>(), busy)) return;
  activating = true;
  StartedTouch.Raise();
  InteractiveTouched.Raise();
  // The events above are raised even out of range; only the character's own action needs him in
  // the trigger.
  if (inRange) InteractPlayableCharacter();
}

void Interactive::OnReleased() {
  activating = false;
  StoppedTouch.Raise();
}

void Interactive::CheckIfInteractiveTouch(const Input_Controller::Touch& touch) {
  if (touch->type == "interactive") currentInteractiveTouch = touch;
}

void Interactive::OnTouchReleased(const Input_Controller::Touch& touch) {
  // Lifting another finger leaves the touch going, since only the remembered one ends it.
  if (activating && touch && touch == currentInteractiveTouch) OnReleased();
}

void Interactive::TurnToInteractive() {
  object->layer = "Interactive";  // The layer is what makes it a target for party members.
  for (const Ref<Sprite>& overlay : srs) overlay->color = changeToColor;
}

void Interactive::TurnFromInteractive() {
  object->layer = "Default";
  for (const Ref<Sprite>& overlay : srs) overlay->color = kWhite.WithAlpha(0);
}

void Interactive::DisableInteractive() {
  if (const Ref<BoxCollider> box = Get<BoxCollider>()) box->SetEnabled(false);
  SetEnabled(false);
}

}  // namespace sirrel

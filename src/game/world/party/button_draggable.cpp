#include "game/world/party/button_draggable.h"

#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "game/enemies/enemy.h"
#include "game/game_state/game_progress.h"
#include "game/world/interactive/interactive.h"

namespace sirrel {

REGISTER(Button_Draggable)

bool Button_Draggable::IsInScene(std::string_view member) {
  return std::ranges::any_of(FindComponents<Button_Draggable>(),
                             [member](const Ref<Button_Draggable>& button) { return button->Is(member); });
}

void Button_Draggable::Woken() {
  // His own seat: sent home to the canvas's origin, both companions would rest stacked in the screen's corner.
  startPos = object->LocalPosition();
  if (Is(kPapageno)) {
    if (!Data_GameProgress::PapagenoDraggableEnabled()) object->Parent()->SetActive(false);
  } else if (Is(kSpirits)) {
    if (!Data_GameProgress::ChildrenDraggableEnabled()) object->Parent()->SetActive(false);
  } else {
    Log("Button_Draggable class: Error! Draggable object is neither Papageno or Spirits");
  }
}

void Button_Draggable::Enabled() {
  Listen(Get<Button>()->PointerDown, &Button_Draggable::OnPointerDown);
  Listen(Get<Button>()->PointerUp, &Button_Draggable::OnPointerUp);
  if (!HoldingFinger()) return;
  Tween().Stop();  // The finger that still holds him takes him up again.
  ShowCarried(true);
}

// Switched off during a remark, he only goes home; the finger stays his, and the drag goes on after the remark.
void Button_Draggable::Disabled() {
  if (currentTouchData && !Stage::IsClearing()) Rest();
}

void Button_Draggable::FrameStep() {
  if (!currentTouchData) return;
  const Finger* finger = HoldingFinger();
  // Lifted during the remark, when the button could not hear it: everything would stay lit, waiting for his drop.
  if (!finger) return GoHome();
  object->SetPosition({finger->position, 0});
}

const Finger* Button_Draggable::HoldingFinger() const {
  const Finger* finger = currentTouchData ? Input::FindFinger(currentTouchData->id) : nullptr;
  // The mouse is always the same finger: lifted and pressed again during a remark, it would take him up after it.
  return finger && finger->press == currentTouchData->press ? finger : nullptr;
}

void Button_Draggable::OnPointerDown(const Finger& finger) {
  Tween().Stop();
  currentTouchData = finger;
  ShowCarried(true);
  StartedDrag.Raise();
}

void Button_Draggable::OnPointerUp(const Finger& finger) {
  if (!currentTouchData) return;
  if (finger.phase == Finger::Phase::ENDED) CheckForInteractible(finger.position);
  GoHome();
}

void Button_Draggable::GoHome() {
  currentTouchData.reset();
  Rest();
  StoppedDrag.Raise();
}

void Button_Draggable::Rest() {
  Tween().MoveTo(startPos, {.seconds = 0.3f, .ease = Ease::IN_OUT_QUAD, .local = true});
  ShowCarried(false);
}

void Button_Draggable::ShowCarried(bool carried) {
  if (portrait) portrait->SetActive(!carried);
  if (figure) figure->SetActive(carried);
}

void Button_Draggable::CheckForInteractible(Vec2 screenPoint) {
  const auto hits = Physics::AtPoint(Camera::Main()->ScreenToWorld(screenPoint), {"Enemy", "Interactive"});
  if (hits.empty()) return;
  const Ref<Object> target = hits.front()->object;
  if (target->Get<Interactive>()) OnDropped(*target->Get<IInteractable>());
  const Ref<Enemy> enemy = target->tag == "Clicker" ? target->GetInParents<Enemy>() : target->Get<Enemy>();
  if (enemy) enemy->BecomeStunned();
}

void Button_Draggable::OnDropped(IInteractable& interactableObject) {
  if (Is(kPapageno)) {
    interactableObject.InteractPapageno();
  } else if (Is(kSpirits)) {
    interactableObject.InteractSpirits();
  }
}

}  // namespace sirrel

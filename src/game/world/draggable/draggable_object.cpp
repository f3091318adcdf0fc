#include "game/world/draggable/draggable_object.h"

#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/scene/stage.h"
#include "game/characters/locomotion/flying.h"

namespace sirrel {
namespace {

constexpr const char* kReturning = "toStartPos";
constexpr const char* kSettling = "toPlaceholder";

Interactive_DraggableObject::Slot SlotOf(const Collider& collider) {
  if (!collider.HasTag("DraggablePlaceholder")) return nullptr;
  return collider.GetInChildren<Interactive_DraggablePlaceholder>();
}

}  // namespace

REGISTER(Interactive_DraggableObject)

void Interactive_DraggableObject::OnEnableOverride() {
  if (telekinesisParticles) telekinesisParticles->Stop();
  startPosition = Position();
  Listen(Input_Controller::NewTouchAdded, &Interactive_DraggableObject::CheckIfInteractiveTouch);
  Listen(Input_Controller::TouchInformationRemoved, &Interactive_DraggableObject::CheckIfInteractiveTouchRemoved);
}

void Interactive_DraggableObject::OnDisableOverride() {
  // It will not hear the finger lift, and the Queen would stay frozen.
  if (dragging && !Stage::IsClearing()) EndDrag();
}

void Interactive_DraggableObject::OnTouched() {
  if (!IsEnabled()) return;
  setting = false;
  // Caught on its slide into a slot, it is taken from there: left running, the slide would pull it from the finger
  // and set it into a slot it has left, and that slot would stay lit.
  for (const Slot& slot : std::exchange(placeholders, {})) {
    if (slot) slot->DraggableExited();
  }
  Tween().Stop(kReturning);
  Tween().Stop(kSettling);
  PlayableCharacter_Flying::StopMovement();
  if (telekinesisParticles) telekinesisParticles->Play();
  if (preDraggingParticles) preDraggingParticles->Stop();
  DragStartedStatic.Raise();
  DragStarted.Raise();
  dragging = true;
}

void Interactive_DraggableObject::FrameStep() {
  if (!dragging || !currentInteractiveTouch) return;
  const Vec2 finger = Camera::Main()->ScreenToWorld(currentInteractiveTouch->lp.XY());
  object->SetPosition({finger.x, finger.y + kHover, Position().z});
}

void Interactive_DraggableObject::CheckIfInteractiveTouchRemoved(const Input_Controller::Touch& touch) {
  if (touch == currentInteractiveTouch) OnReleased();
}

void Interactive_DraggableObject::OnReleased() {
  if (!dragging) return;
  EndDrag();
  if (!placeholders.empty()) {
    PlaceIntoPlaceholder();
  } else if (resetToStartPos) {
    ReturnToStartPos();
  }
}

void Interactive_DraggableObject::EndDrag() {
  // Cleared before the drag's end is told: the bird that hears it would still see itself held, and not fly off again.
  dragging = false;
  PlayableCharacter_Flying::EnableMovement();
  if (telekinesisParticles) telekinesisParticles->Stop();
  if (preDraggingParticles) preDraggingParticles->Play();
  DragEndedStatic.Raise();
  DragEnded.Raise();
}

void Interactive_DraggableObject::PlaceIntoPlaceholder() {
  const Slot slot = placeholders.back();
  if (slot->draggablePlacedHere) return ReturnToStartPos();
  setting = true;
  Tween().MoveTo(slot->Position().WithZ(Position().z),
                 {.seconds = 0.5f, .ease = Ease::IN_OUT_QUAD, .name = kSettling, .done = [this] { DraggableSet(); }});
}

void Interactive_DraggableObject::DraggableSet() {
  if (placeholders.empty()) return;
  const Slot slot = placeholders.back();
  // Another got there while this one was on its way: both would sit in the slot, and it would know only the later.
  if (slot->draggablePlacedHere) return ReturnToStartPos();
  placeholders = {slot};
  slot->ObjectSet(object);
  SetIntoPlaceholder.Raise(slot);
}

void Interactive_DraggableObject::ReturnToStartPos() {
  Tween().MoveTo(startPosition, {.speed = returnSpeed, .ease = Ease::IN_OUT_QUAD, .name = kReturning});
}

void Interactive_DraggableObject::TriggerEntered(Collider& other) {
  const Slot slot = SlotOf(other);
  if (!slot || setting || slot->placedDraggable) return;
  if (!placeholders.empty()) placeholders.back()->DraggableExited();
  slot->DraggableEntered();
  if (std::ranges::count(placeholders, slot) > 0) return;
  placeholders.push_back(slot);
  AddedNewPlaceholder.Raise(slot);
}

void Interactive_DraggableObject::TriggerExited(Collider& other) {
  const Slot slot = SlotOf(other);
  if (!slot) return;
  if (slot->placedDraggable.Pointer() == this) {
    slot->ObjectLeft(object);
    LeftPlaceholder.Raise(slot);
  }
  slot->DraggableExited();
  std::erase(placeholders, slot);
  if (!placeholders.empty()) placeholders.back()->DraggableEntered();
}

}  // namespace sirrel

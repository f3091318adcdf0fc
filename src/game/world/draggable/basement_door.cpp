/*
 * Narrows the dragging of its base class to a lift straight up from where the door woke. While the
 * puzzle's state is not above 0, a touch is ended at once and answered with one of two remarks.
 */
#include "game/world/draggable/basement_door.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/story/level_cutscenes/level4_outro.h"
#include "game/story/sentences/sentence_data.h"
#include "game/story/sentences/sentence_selector.h"

namespace sirrel {
namespace {

/// Lifted further it is no longer solid, or it could press the Queen into the ceiling.
constexpr float kHighestSolidLift = 2;

}  // namespace

REGISTER(Draggable_BasementDoor)

void Draggable_BasementDoor::Lint() { Sentence_Loader::Require("BasementDoor", {1, 2}); }

void Draggable_BasementDoor::Woken() {
  startX = Position().x;
  startY = Position().y;
}

void Draggable_BasementDoor::FrameStep() {
  Interactive_DraggableObject::FrameStep();
  // Corrects what the base step has just set. With a `startY` of 1, a height of 0.4 becomes 1 and
  // 2.5 stays; from 3 up the collider is off.
  const Vec3 allowed{startX, std::max(Position().y, startY), Position().z};
  if (allowed != Position()) object->SetPosition(allowed);
  Get<BoxCollider>()->SetEnabled(allowed.y < startY + kHighestSolidLift);
}

void Draggable_BasementDoor::OnTouched() {
  Interactive_DraggableObject::OnTouched();
  if (Cutscene_Level4_Outro::ReturnStateOfPuzzle() > 0) return;
  // The base class has already begun the drag and stopped the Queen's movement; releasing gives it
  // back.
  OnReleased();
  Sentence_Selector::ShowSentence("BasementDoor", Chance().Below(1, 3));
}

}  // namespace sirrel

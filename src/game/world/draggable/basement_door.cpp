#include "game/world/draggable/basement_door.h"

#include "engine/core/random.h"
#include "game/story/level_cutscenes/level4_outro.h"
#include "game/story/sentences/sentence_data.h"
#include "game/story/sentences/sentence_selector.h"

namespace sirrel {

REGISTER(Draggable_BasementDoor)

void Draggable_BasementDoor::Lint() { Sentence_Loader::Require("BasementDoor", {1, 2}); }

void Draggable_BasementDoor::Woken() {
  startX = Position().x;
  startY = Position().y;
}

void Draggable_BasementDoor::FrameStep() {
  Interactive_DraggableObject::FrameStep();
  const Vec3 allowed{startX, std::max(Position().y, startY), Position().z};
  if (allowed != Position()) object->SetPosition(allowed);
}

void Draggable_BasementDoor::OnTouched() {
  Interactive_DraggableObject::OnTouched();
  if (Cutscene_Level4_Outro::ReturnStateOfPuzzle() > 0) return;
  OnReleased();
  Sentence_Selector::ShowSentence("BasementDoor", Chance().Below(1, 3));
}

}  // namespace sirrel

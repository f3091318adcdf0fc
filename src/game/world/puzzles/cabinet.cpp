/*
 * Opens a cabinet when its slot reports that something was set, and ties a gem to whichever slot
 * holds it. Receive ends the dragging of the thing it got before it shows the contents and runs
 * the action.
 */
#include "game/world/puzzles/cabinet.h"

#include "engine/physics/collider.h"

namespace sirrel {

REGISTER(Cabinet)
REGISTER(Level4_LionGemPuzzle)
REGISTER(CabinetActivator)
REGISTER(Puzzle_LionPuzzleGem)

void Cabinet::Receive(const Ref<Object>& g) {
  const Ref<Interactive_DraggableObject> draggable = g->Get<Interactive_DraggableObject>();
  Tween().MoveTo(endPosition->Position(), {.seconds = 0.5f, .ease = Ease::IN_OUT_QUAD});
  if (const Ref<Collider> collider = Get<Collider>()) collider->SetEnabled(false);
  // It can't be dragged out again, which is how the cabinet keeps it.
  draggable->SetEnabled(false);
  if (draggable->preDraggingParticles) draggable->preDraggingParticles->Stop();
  for (const Ref<Object>& each : contents) {
    if (each) each->SetActive(true);
  }
  opened.Run();
}

void Level4_LionGemPuzzle::Enabled() {
  const Ref<Interactive_DraggableObject> draggable = Get<Interactive_DraggableObject>();
  Listen(draggable->SetIntoPlaceholder, &Level4_LionGemPuzzle::ObjectSet);
  Listen(draggable->LeftPlaceholder, &Level4_LionGemPuzzle::ObjectLeft);
}

}  // namespace sirrel

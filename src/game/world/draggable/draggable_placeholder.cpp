/*
 * Keeps a slot's state: whether it is filled, by which draggable, and whether its overlays show.
 * The draggable drives it, calling in as it overlaps, settles and leaves.
 */
#include "game/world/draggable/draggable_placeholder.h"

#include "engine/audio/sound_source.h"
#include "game/world/draggable/draggable_object.h"

namespace sirrel {

REGISTER(Interactive_DraggablePlaceholder)

void Interactive_DraggablePlaceholder::ObjectSet(const Ref<Object>& draggable) {
  draggablePlacedHere = true;
  if (const Ref<SoundSource> audioS = Get<SoundSource>()) audioS->Play();
  placedDraggable = draggable->Get<Interactive_DraggableObject>();
  TurnFromColored();
  // Raised last, so that listeners find HasDomino() and `placedDraggable` up to date.
  DraggableSet.Raise(draggable);
}

void Interactive_DraggablePlaceholder::ObjectLeft(const Ref<Object>& draggable) {
  draggablePlacedHere = false;
  placedDraggable = nullptr;
  DraggableLeft.Raise(draggable);
}

void Interactive_DraggablePlaceholder::DraggableEntered() {
  if (!draggablePlacedHere) TurnToColored();
}

void Interactive_DraggablePlaceholder::TurnToColored() {
  for (const Ref<Sprite>& overlay : srs) overlay->color = changeToColor;
}

void Interactive_DraggablePlaceholder::TurnFromColored() {
  // Alpha 0 hides the overlay. TurnToColored() sets the whole colour anew, so the old one need not
  // be kept.
  for (const Ref<Sprite>& overlay : srs) overlay->color = kWhite.WithAlpha(0);
}

}  // namespace sirrel

#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/behaviour.h"

namespace sirrel {

class Interactive_DraggableObject;

/// A slot into which a draggable settles. It lies on or below a trigger that is tagged "DraggablePlaceholder".
class Interactive_DraggablePlaceholder : public Behaviour {
 public:
  /// Overlays that show while a drop would land here.
  std::vector<Ref<Sprite>> srs;
  Color changeToColor;
  bool draggablePlacedHere = false;
  SETTINGS(srs, changeToColor, draggablePlacedHere)

  Ref<Interactive_DraggableObject> placedDraggable;

  Event<Ref<Object>> DraggableSet;
  Event<Ref<Object>> DraggableLeft;

  void ObjectSet(const Ref<Object>& draggable);
  void ObjectLeft(const Ref<Object>& draggable);
  bool HasDomino() const { return draggablePlacedHere; }
  /// Lights it up, unless it is filled.
  void DraggableEntered();
  void DraggableExited() { TurnFromColored(); }

  void TurnToColored();
  void TurnFromColored();
};

}  // namespace sirrel

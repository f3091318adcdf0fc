#pragma once

#include <vector>

#include "engine/scene/action.h"
#include "game/world/draggable/draggable_object.h"

namespace sirrel {

/// A piece of furniture that slides aside for good when anything is set into its slot, and keeps that thing.
class Cabinet : public Behaviour {
 public:
  Ref<Interactive_DraggablePlaceholder> dPlaceholder;
  Ref<Object> endPosition;
  /// What it hides, which is inactive and so out of reach until it has opened: a gem, or another cabinet's slot.
  std::vector<Ref<Object>> contents;
  Action opened;
  SETTINGS(dPlaceholder, endPosition, contents, opened)

 private:
  // At every enabling: heard only from waking until a switch-off, a cabinet switched on again would never open.
  void Enabled() override { Listen(dPlaceholder->DraggableSet, &Cabinet::Receive); }
  void Receive(const Ref<Object>& g);
};

/// A draggable gem that travels with the slot into which it is set.
class Level4_LionGemPuzzle : public Behaviour {
 private:
  void Enabled() override;
  void ObjectSet(const Interactive_DraggableObject::Slot& placeholder) { object->SetParent(placeholder->object); }
  void ObjectLeft() { object->SetParent(nullptr); }
};

/// Marks a gem for a cabinet, though anything set into a cabinet's slot opens it.
class CabinetActivator : public Behaviour {};

/// Marks the lion's own gem.
class Puzzle_LionPuzzleGem : public Behaviour {};

}  // namespace sirrel

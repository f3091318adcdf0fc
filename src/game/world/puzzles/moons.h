#pragma once

#include <vector>

#include "engine/scene/action.h"
#include "game/world/draggable/draggable_object.h"
#include "game/world/lever/lever_action_move.h"

namespace sirrel {

/// One phase of the moon.
class MoonPuzzle_Moon : public Interactive_DraggableObject {
 public:
  /// Its turn to be set.
  int moonIndex = 0;
  SETTINGS(moonIndex)
};

/// Judges the order in which five moons are set into the slots below it. Which slot each gets does not matter.
class MoonPuzzle_Controller : public Behaviour {
 public:
  Ref<LeverAction_Move> door;
  Action solved;
  Action failed;
  SETTINGS(door, solved, failed)

  void Lint() override;

 private:
  void Enabled() override;
  void AddedMoon(const Ref<Object>& g);
  void RemovedMoon(const Ref<Object>& g) { std::erase(moons, g); }
  bool AreInOrder() const;
  void Success();
  void Failed();

  /// What lies in the slots, moon or not, in the order of setting.
  std::vector<Ref<Object>> moons;
};

}  // namespace sirrel

#pragma once

#include <string>
#include <vector>

#include "game/world/draggable/draggable_object.h"

namespace sirrel {

/// One of the workroom's machines. Touched from nearby, it works on the flask in the slot below it for two seconds.
class Interactive_Machine : public Interactive {
 public:
  /// "liquid", "fire" or "ice".
  std::string action;
  /// Turns while it works.
  Ref<Object> wheel;
  SETTINGS(action, wheel)

  /// Only with something in the slot.
  Event<const std::string&> MachineCompletedAction;

  void InteractPlayableCharacter() override;
  void InteractPapageno() override {}
  void InteractSpirits() override {}

 private:
  void Woken() override;
  void FinishWork();

  /// What has settled in the slot.
  Ref<Interactive_DraggableObject> draggable;
  /// What it holds fast while it works. That may have been on its way out of the slot already, and a flask that the
  /// slot had let go of would otherwise stay held when the work ends, never to be dragged again.
  Ref<Interactive_DraggableObject> held;
  Ref<Particles> particles;
  RoutineHandle working;
};

/// Follows what the machines below it do to the flask, and accepts only liquid, fire, ice.
class MachineController : public Behaviour {
 public:
  /// Again for each action after the third.
  Event<> MachineSuccess;
  Event<> MachineFailed;

  void Lint() override;

 private:
  void Woken() override;
  void AddPuzzleAction(const std::string& action);
  void CheckIfActionsCorrect();

  /// Each action once, in order.
  std::vector<std::string> machineActions;
};

}  // namespace sirrel

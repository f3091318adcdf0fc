#pragma once

#include <string>

#include "game/world/puzzles/machines.h"

namespace sirrel {

/// The sprite of the liquid in the draggable flask, which shows what the machines have done to it.
class Level4_Puzzle_FlaskLiquid : public Behaviour {
 public:
  Ref<MachineController> machineController;
  Color liquidColor;
  Color fireColor;
  Color iceColor;
  SETTINGS(machineController, liquidColor, fireColor, iceColor)

  void Lint() override;

 private:
  void Woken() override;
  void CheckColorChange(const Interactive_DraggableObject::Slot& p);
  void DecideAction(const std::string& machineType);
  void ClearUp();
  void ForgetMachine();
  void BlendTo(Color color, float seconds = 1);

  /// The machine into which the flask was last set, until that has run once.
  Ref<Interactive_Machine> currentMachine;
  /// The colour follows this, a moment behind.
  bool full = false;
};

/// Marks the flask.
class Flask : public Behaviour {};

/// Notes in the log when the flask bumps into a slot.
class Level4_FillInFlask : public Behaviour {
 public:
  Color liquidColor;
  Color fireColor;
  Color iceColor;
  SETTINGS(liquidColor, fireColor, iceColor)

 private:
  void CollisionBegan(Collider& other) override;
};

}  // namespace sirrel

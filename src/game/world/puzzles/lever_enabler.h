#pragma once

#include "engine/graphics/sprite.h"
#include "game/world/lift/ground_button.h"

namespace sirrel {

/// Keeps the lever on its object stuck, except while a floor button is held down.
class Level4_Puzzle_LeverEnabler : public GroundButton_Action {
 public:
  /// Shows whether the lever is free.
  Ref<Sprite> stone;
  Picture enabledStone;
  Picture disabledStone;
  SETTINGS(stone, enabledStone, disabledStone)

  void SteppedOnButton() override { Free(true); }
  void SteppedOffButton() override { Free(false); }
  void Lint() override;

 private:
  void Enabled() override;
  void Free(bool free);
  static void ShowBudgeSentence();
};

}  // namespace sirrel

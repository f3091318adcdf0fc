#pragma once

#include <vector>

#include "game/world/interactive/interactive.h"

namespace sirrel {

/// Holds the three platforms that guard the third stone, and the heights at which they begin.
class ThirdStonePuzzle_Container : public Behaviour {
 public:
  std::vector<Ref<Object>> transforms;
  SETTINGS(transforms)

  std::vector<float> startPositionsY;

 private:
  void Built() override;
  void Enabled() override;
};

/// One of three levers, each below its own `LeverAction_Move` platform. Any pull deals the three heights out anew.
class Interactive_ThirdStonePuzzleLever : public Interactive {
 public:
  /// From 1 to 3.
  int leverIndex = 1;
  SETTINGS(leverIndex)

  static inline Event<int> ThirdStonePuzzleLeverPulled;

  void InteractPlayableCharacter() override { Pull(); }
  void InteractPapageno() override { Pull(); }
  void InteractSpirits() override;
  void Lint() override;

 private:
  void Built() override;
  void OnEnableOverride() override;
  void Pull();
  void DecideLeverAction(int pulledIndex);

  bool activated = false;
};

}  // namespace sirrel

#pragma once

#include "game/enemies/boss/boss_fight.h"
#include "game/world/interactive/interactive.h"

namespace sirrel {

/// A development aid: any tap kills the serpent.
class Helper_KillSerpent : public Interactive {
 public:
  Ref<BossFight_Level2_Behavior> bossFight;
  SETTINGS(bossFight)

  void InteractPlayableCharacter() override { bossFight->KillSerpentDebug(); }
  void InteractPapageno() override {}
  void InteractSpirits() override {}

 private:
  void FrameStep() override;
};

}  // namespace sirrel

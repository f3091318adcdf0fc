#pragma once

#include "game/enemies/boss/boss_fight.h"

namespace sirrel {

/// Lights the serpent's eyes from the warning of a beam until its end.
class Serpent_GlowyEyes : public Behaviour {
 public:
  Ref<Serpent_Branch> branchSerpent;
  Ref<BossFight_Level2_Behavior> bossfightController;
  SETTINGS(branchSerpent, bossfightController)

 private:
  void Enabled() override;
};

/// Marks the object that turns with the serpent's head.
class BossFight_HeadRotation : public Behaviour {};

/// Marks the serpent's voice, which its clips play.
class AudioController_SerpentBossFight : public Behaviour {};

}  // namespace sirrel

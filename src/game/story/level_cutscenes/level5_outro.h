#pragma once

#include "game/story/level_cutscenes/level_cutscene.h"

namespace sirrel {

/// The trigger in the sun gate, which ends the desert level.
class Cutscene_Level5_Outro : public LevelCutscene {
 public:
  Cutscene_Level5_Outro() : LevelCutscene(5) {}

 private:
  void TriggerEntered(Collider& other) override;
};

}  // namespace sirrel

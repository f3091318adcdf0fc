#pragma once

#include "game/story/level_cutscenes/level_cutscene.h"

namespace sirrel {

/// Holds a moment on Tamino in the temple's porch. It counts as watched only once a torch has been lit.
class Cutscene_Level6_Intro : public LevelCutscene {
 public:
  Cutscene_Level6_Intro() : LevelCutscene(6) {}

  Vec2 taminoEndPos;
  Ref<Object> tamino;
  SETTINGS(taminoEndPos, tamino)

  void StartGameplay();

 private:
  void HandleEnable() override;
  Routine _StartIntro();
};

}  // namespace sirrel

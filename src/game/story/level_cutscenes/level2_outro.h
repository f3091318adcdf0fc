#pragma once

#include "engine/particles/particles.h"
#include "engine/physics/body.h"
#include "game/story/level_cutscenes/level_cutscene.h"

namespace sirrel {

/// The beaten serpent brings the cliff down with it, into the caverns, and the level is won.
class Cutscene_Level2_Outro : public LevelCutscene {
 public:
  Cutscene_Level2_Outro() : LevelCutscene(2) {}

  /// These two are static until they fall.
  Ref<Body> serpent;
  Ref<Body> fallingFloor;
  Ref<Object> papageno;
  Ref<Object> papagenoEndPos;
  Ref<Particles> dust;
  Ref<Object> lift;
  Ref<Object> liftEndPos;
  SETTINGS(serpent, fallingFloor, papageno, papagenoEndPos, dust, lift, liftEndPos)

  void LoadNextScene() { LoadNextLevel(CompletionReport::LAST); }

 private:
  void HandleEnable() override;
  void StartCutscene();
  Routine _WaitToFinishScene();
};

}  // namespace sirrel

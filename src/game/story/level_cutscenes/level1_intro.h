#pragma once

#include "engine/audio/sound_clip.h"
#include "game/characters/locomotion/running.h"
#include "game/story/level_cutscenes/level_cutscene.h"

namespace sirrel {

/// The camera sinks from the night sky into the forest, and Tamino runs in. It cannot be skipped.
class Cutscene_Level1_Intro : public LevelCutscene {
 public:
  Cutscene_Level1_Intro() : LevelCutscene(1) {}

  Vec3 finalCamPos;
  Ref<Object> tamino;
  SoundClip introTrack;
  Ref<PlayableCharacter_Running> plyRun;
  SETTINGS(finalCamPos, tamino, introTrack, plyRun)

 private:
  void HandleEnable() override;
  void TaminoRunsIn();
  void CompleteCutscene();
};

}  // namespace sirrel

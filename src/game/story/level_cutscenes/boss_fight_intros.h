#pragma once

#include "engine/audio/sound_clip.h"
#include "game/story/cutscene.h"

namespace sirrel {

/// Opens the fight on the sea cliff with its music and a remark. From then on, a life begins at the arena.
class Cutscene_Level2_BossFightIntro : public Cutscene {
 public:
  Ref<Object> papagenoStartPos;
  SoundClip bossfightTrack;
  SETTINGS(papagenoStartPos, bossfightTrack)

 private:
  void Woken() override;
  void HandleEnable() override;
  void Lint() override;
  void SetPapagenoToStart(Object& papageno);
  Routine _PapagenoSentences();
};

/// The same for the storm cavern, where it also secures the stardust that has been collected.
class Cutscene_Level3_BossFightIntro : public Behaviour {
 public:
  Ref<Object> ladiesStartPos;
  SoundClip bossFightMusic;
  SETTINGS(ladiesStartPos, bossFightMusic)

 private:
  void Woken() override;
  void Enabled() override;
  void Lint() override;
  void SetLadiesToStartOfBossfight(Object& ladies);
  void InitiateCutscene();
  Routine _LadiesSentence();
};

}  // namespace sirrel

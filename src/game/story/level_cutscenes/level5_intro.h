#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/template.h"
#include "game/characters/camera/camera_zone.h"
#include "game/story/effects/queen_appears.h"
#include "game/story/level_cutscenes/level_cutscene.h"

namespace sirrel {

/// The Queen shows Tamino her daughter's portrait, gives him the Sirrel, and lets Papageno out to go with him.
class Cutscene_Level5_Intro : public LevelCutscene {
 public:
  Cutscene_Level5_Intro() : LevelCutscene(5) {}

  Ref<Animation_QueenAppears> portraitAppearAnim, sirrelAppearAnim, bellsAppearAnim;
  /// Papageno's seat on the HUD. Its figure stands in for him as he turns into his button.
  Ref<Object> papagenoPartyButtonCont;
  Ref<Object> tamino;
  Ref<Object> papagenoLock;
  Template lockBreakEffect;
  Ref<Object> taminoStartPos, ladiesEndPos;
  /// The actors. The Queen's lies below her `Animation_QueenAppears`.
  Ref<Object> ladies, queen, papagenoPlaceholder;
  Ref<Object> cameraStartPos, taminoCamPos, papagenoCamPos, ladiesCamPos, queenCamPos;
  /// The camera zone in which play begins.
  Ref<Camera_ChangeValues> cameraChanger;
  SoundClip introMusic, gameplayMusic;
  SETTINGS(portraitAppearAnim, sirrelAppearAnim, bellsAppearAnim, papagenoPartyButtonCont, tamino, papagenoLock,
           lockBreakEffect, taminoStartPos, ladiesEndPos, ladies, queen, papagenoPlaceholder, cameraStartPos,
           taminoCamPos, papagenoCamPos, ladiesCamPos, queenCamPos, cameraChanger, introMusic, gameplayMusic)

  void SetupDialogCamera();
  void DisablePlaceholderCharacters();
  void BreakPapagenoLock();
  void StartGameplay();

  void Lint() override;

 private:
  void HandleEnable() override;
  void Skipping() override { papagenoLock->SetActive(false); }
  void Conclude(bool skipped) override;
  Routine _StartIntro();
  /// The Queen conjures a gift, which flies to `receiver` and is put away.
  Routine _Give(Ref<Object> gift, Ref<Object> receiver);
  Routine _TakeLeave();
  void SeatPapageno();

  /// The hero is in front of the actors for the intro, but shots are aimed true only in the plane of play.
  float playDepth = 0;
};

}  // namespace sirrel

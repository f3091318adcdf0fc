#pragma once

#include "engine/audio/sound_source.h"
#include "game/story/level_cutscenes/level_cutscene.h"

namespace sirrel {

/// Opens the palace: the Queen speaks with the travellers through her portal, and shows them Pamina's portrait.
class Cutscene_Level4_Intro : public LevelCutscene {
 public:
  Cutscene_Level4_Intro() : LevelCutscene(4) {}

  Ref<Object> paminaPortaitImage;
  /// The dialog camera's anchors.
  Ref<Object> taminoCameraPos, papagenoCameraPos, ladiesCameraPos, queenCameraPos, cameraStartPos;
  Ref<Object> queenStartPos;
  /// Holds the particles, the sprite and the mask that close one after another.
  Ref<Object> portal;
  Ref<Object> queen;
  SoundClip dialog1Song, dialog2Song, gameplaySong;
  /// Starts the music of a life that has no intro.
  Ref<Object> firstOSTtoggler;
  /// Waits inactive round her, so as not to show during the intro.
  Ref<Object> flyHint;
  SETTINGS(paminaPortaitImage, taminoCameraPos, papagenoCameraPos, ladiesCameraPos, queenCameraPos, cameraStartPos,
           queenStartPos, portal, queen, dialog1Song, dialog2Song, gameplaySong, firstOSTtoggler, flyHint)

  void Lint() override;

 private:
  void HandleEnable() override;
  void Skipping() override { paminaPortaitImage->SetActive(false); }
  void Conclude(bool skipped) override;
  void SetupDialogCamera() const;
  void StartGameplay();
  Routine _StartIntro();
  Routine _ShowPortrait();
  Routine _ClosePortal();
};

/// Marks the way into the Queen's workroom.
class Cutscene_Level4_EnteredQueenWorkRoom : public Cutscene {};

}  // namespace sirrel

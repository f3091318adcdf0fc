/*
 * Opens the level and, while its intro is still unwatched, holds the view on Tamino for 1.2
 * seconds. Both ways end in `StartGameplay`, which frees the controls and switches this component
 * off.
 */
#include "game/story/level_cutscenes/level6_intro.h"

#include "engine/graphics/camera.h"
#include "game/characters/camera/camera_follow.h"
#include "game/characters/locomotion/running.h"
#include "game/game_state/game_progress.h"
#include "game/story/staging.h"

namespace sirrel {

REGISTER(Cutscene_Level6_Intro)

void Cutscene_Level6_Intro::HandleEnable() {
  const bool firstTime = OpenLevel();
  Data_GameProgress::SetTaminoShieldEnabled();
  if (!firstTime) return StartGameplay();
  StartRoutine(_StartIntro());
}

Routine Cutscene_Level6_Intro::_StartIntro() {
  PlayableCharacter_Running::StopMovement();
  OnCutsceneStarted();
  const Ref<Object> camera = Camera::Main()->object;
  // Both go to the same x and y but keep their own z, so the camera keeps its depth relative to
  // Tamino.
  for (const Ref<Object>& each : {tamino, camera}) each->SetPosition({taminoEndPos, each->Position().z});
  Follower()->StopFollowing();
  co_await Seconds(1.2f);
  StartGameplay();
}

void Cutscene_Level6_Intro::StartGameplay() {
  OnCutsceneEnded();
  ResumeFollowing();
  PlayableCharacter_Running::EnableMovement();
  // Only queued here, not called, so leaving before a checkpoint plays the intro again.
  Data_GameProgress::functionsToCallOnCheckpoint->push_back(Data_GameProgress::Level6_SetWatchedIntro);
  Data_GameProgress::SetPapagenoDraggableEnabled();
  ReportStart();
  SetEnabled(false);
}

}  // namespace sirrel

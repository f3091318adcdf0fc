#include "game/story/level_cutscenes/level3_intro.h"

#include "engine/physics/collider.h"
#include "game/characters/camera/camera_follow.h"
#include "game/characters/locomotion/flying.h"
#include "game/game_state/music.h"
#include "game/story/dialog/dialog_presentation.h"
#include "game/story/staging.h"

namespace sirrel {
namespace {

constexpr float kMusicVolume = 0.4f;
/// A second of black, and the cutscene ends as the screen starts to clear.
constexpr SkipTimes kSkip{.conclude = 1, .clear = 1};

}  // namespace

REGISTER(Cutscene_Level3_Intro)

void Cutscene_Level3_Intro::Lint() {
  Dialog_Loader::Require("Intro", {0});
  Dialog_Loader::Require("Intro_LadiesAppear", {0, 1});
  Dialog_Loader::Require("Intro_LadiesLevel", {0});
}

void Cutscene_Level3_Intro::HandleEnable() {
  if (OpenLevel()) return SetStage();
  StrikeStage();
  PutAt(*mainCamera, *realLadies);
  StartGameplay();
  SetEnabled(false);
}

void Cutscene_Level3_Intro::SetStage() {
  OnCutsceneStarted();
  // Stays off until Conclude turns it on again.
  realLadies->Get<BoxCollider>()->SetEnabled(false);
  PlayableCharacter_Flying::StopMovement();
  PutAt(*realLadies, *ladiesGameplayStartPos);
  // Their start is in the intro's picture, so they appear only once the screen is black, a skip's too.
  realLadies->SetActive(false);
  mainCamera->Get<Camera_Follow>()->StopFollowing();
  PutAt(*mainCamera, *cameraStartPos);
  CutBetween(*mainCamera, *animatedCamera);
  Listen(Dialog_Presentation::NewLineStarted, &Cutscene_Level3_Intro::AddIntToDialog);
  // Each line sets "speaking" but only the end of a conversation clears it, so it holds through
  // the gaps between lines.
  Listen(Dialog_Presentation::DialogFinished, [this] { mainCutsceneAnimator->SetBool("speaking", false); });
}

void Cutscene_Level3_Intro::StrikeStage() {
  // Stopped first, so that its clips no longer drive the actors that are put away below.
  mainCutsceneAnimator->SetEnabled(false);
  papagenoAnimator->Play("Idle");
  ladiesPlaceholder->SetActive(false);
  taminoPlaceholder->SetActive(false);
  // A skip may cut its fade short, and it would then darken play for good.
  cutsceneBlack->SetActive(false);
  realLadies->SetActive(true);
  CutBetween(*animatedCamera, *mainCamera);
}

void Cutscene_Level3_Intro::StartGameplay() {
  Audio_OSTController::PlayOST(gameplayTrack, kMusicVolume);
  ResumeFollowing();
  PlayableCharacter_Flying::EnableMovement();
}

void Cutscene_Level3_Intro::AddIntToDialog() {
  // Not reset between conversations, so the clips see one rising count across them all.
  mainCutsceneAnimator->SetInt("dialogProgress", ++dialogProgress);
  mainCutsceneAnimator->SetBool("speaking", true);
}

void Cutscene_Level3_Intro::StartAnimEnded() {
  // After a skip the gameplay track has already been asked for, and this one would replace it.
  if (!WasSkipped()) Audio_OSTController::PlayOST(introTrack, kMusicVolume);
}

void Cutscene_Level3_Intro::StartDialog() {
  Dialog_Presentation::StartDialog("Intro", 0);
  OfferSkip(kSkip);
}

void Cutscene_Level3_Intro::StartDialog1() { Dialog_Presentation::StartDialog("Intro_LadiesAppear", 0); }

void Cutscene_Level3_Intro::StartDialog2() { Dialog_Presentation::StartDialog("Intro_LadiesAppear", 1); }

void Cutscene_Level3_Intro::PapagenoShakeHead() { papagenoAnimator->SetTrigger("shake_head"); }

void Cutscene_Level3_Intro::Dialog0Ended() { Tween(ladiesPlaceholder).MoveTo(ladiesEndPos->Position(), Glide(2)); }

void Cutscene_Level3_Intro::FadeBlack(float alpha, float seconds) {
  Tween(cutsceneBlack).FadeTo(alpha, Glide(seconds));
}

Routine Cutscene_Level3_Intro::_StartCutscene() {
  FadeBlack(1, 1.5f);
  // As long as the fade, so the camera is moved only when the screen is black.
  co_await Seconds(1.5f);
  PutAt(*mainCamera, *cameraLadiesGameplayPos);
  co_await Seconds(0.5f);
  // StrikeStage shows them too, but only after the black has cleared; without this line they would
  // be missing while it does.
  realLadies->SetActive(true);
  Audio_OSTController::PlayOST(gameplayTrack, kMusicVolume);
  FadeBlack(0, 0.5f);
  co_await Seconds(0.5f);
  // Waits for the end of the fade, because it switches the black off outright and would cut the
  // fade short.
  StrikeStage();
  co_await Dialog_Presentation::Converse("Intro_LadiesLevel", 0);
  Finish();
}

void Cutscene_Level3_Intro::Skipping() { Audio_OSTController::PlayOST(gameplayTrack, kMusicVolume); }

void Cutscene_Level3_Intro::Conclude(bool skipped) {
  if (skipped) {
    // Played to its end, _StartCutscene has already struck the stage and moved the camera.
    StrikeStage();
    PutAt(*mainCamera, *cameraLadiesGameplayPos);
  }
  OnCutsceneEnded();
  MarkIntroWatched();
  realLadies->Get<BoxCollider>()->SetEnabled(true);
  // They have stood at ladiesGameplayStartPos since SetStage, with movement stopped, so that mark
  // is what gets saved.
  SaveStart(realLadies->Position());
  StartGameplay();
  ReportStart();
}

}  // namespace sirrel

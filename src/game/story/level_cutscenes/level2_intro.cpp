/*
 * Stages a conversation and then fades over into play. SetUpIntro holds the hero and the camera
 * still, Dialog01 opens the conversation, and each new line raises the dialogProgress that moves
 * the clips on. Dialog0Ended, called by a clip or by the end of the conversation, starts the fade,
 * and Finish leads from its black into Conclude. A skip reaches Conclude too, but without the
 * fade's routine.
 */
#include "game/story/level_cutscenes/level2_intro.h"

#include "game/characters/camera/camera_follow.h"
#include "game/characters/locomotion/running.h"
#include "game/game_state/music.h"
#include "game/game_state/scene_flow/loader.h"
#include "game/story/dialog/dialog_presentation.h"
#include "game/story/sentences/sentence_data.h"
#include "game/story/sentences/sentence_selector.h"
#include "game/story/staging.h"

namespace sirrel {
namespace {

constexpr const char* kConversation = "Intro";
constexpr const char* kFirstRemark = "GameplayStart";
constexpr float kIntroVolume = 0.2f;
constexpr float kGameplayVolume = 0.4f;
/// Half a second of black, and the screen clears as play begins.
constexpr SkipTimes kSkip{.conclude = 0.5f, .clear = 0.5f};

}  // namespace

REGISTER(Cutscene_Level2_Intro)

void Cutscene_Level2_Intro::HandleEnable() {
  if (OpenLevel()) return SetUpIntro();
  StartGameplay();
  object->SetActive(false);
}

void Cutscene_Level2_Intro::Lint() {
  Dialog_Loader::Require(kConversation, {0});
  Sentence_Loader::Require(kFirstRemark, {0});
}

void Cutscene_Level2_Intro::SetUpIntro() {
  Listen(Dialog_Presentation::NewLineStarted, [this](const Line& /*line*/) { AddIntToDialog(); });
  // A conversation that is held away brings no more lines, and the clips would wait for them for ever.
  Listen(Dialog_Presentation::DialogFinished, [this] {
    // Read before Dialog0Ended sets `ending`: it becomes true only if the conversation stops
    // before that method has been called.
    heldAway = !ending;
    Dialog0Ended();
  });
  PutAt(*papageno, *papagenosStartPos);
  Audio_OSTController::PlayOST(introMusic, kIntroVolume);
  taminoAnimator->SetBool("Sleeping", true);
  sleepingParticles = taminoAnimator->GetInChildren<Particles>();
  sleepingParticles->Play();
  OfferSkip(kSkip);
  PlayableCharacter_Running::StopMovement();
  Follower()->SetEnabled(false);
  OnCutsceneStarted();
}

void Cutscene_Level2_Intro::Dialog01() {
  // A clip may still get here after a skip, and the conversation would then open over play.
  if (!WasSkipped()) Dialog_Presentation::StartDialog(kConversation, 0);
}

void Cutscene_Level2_Intro::Dialog0Ended() {
  // The exchange returns the old value, so the first caller gets false and starts the fade, and a
  // second gets true and does nothing.
  if (!std::exchange(ending, true)) Direct(_EndOfDialogFades());
}

Routine Cutscene_Level2_Intro::_EndOfDialogFades() {
  HidePapagenoBubble();
  HideTaminoBubble();
  Loader::GoToBlack();
  co_await Seconds(0.5f);
  // Called once the fade has had half a second, so that the changes in Conclude happen behind the
  // black.
  Finish();
  co_await Seconds(0.5f);
  Loader::GoFromBlack();
  co_await Seconds(0.2f);
  // Should this raise DialogFinished, `ending` is already set and no second fade starts.
  Dialog_Presentation::SkipDialog();
  co_await Seconds(3);
  // Shown 3.7 s after Finish (0.5 + 0.2 + 3); after a skip Conclude shows it itself.
  Sentence_Selector::ShowSentence(kFirstRemark, 0);
}

void Cutscene_Level2_Intro::Skipping() { Audio_OSTController::PlayOST(gameplayMusic, kGameplayVolume); }

void Cutscene_Level2_Intro::Conclude(bool skipped) {
  introCamera->object->SetActive(false);
  // Held away, the clips never reach the stand-in's exit, and he would stay by Tamino beside the real Papageno.
  if (skipped || heldAway) windowAnimator->object->SetActive(false);
  UpdateOrtographicSize(Camera::kUsualSize);
  StartGameplay();
  SaveStart(papagenosStartPos->Position());
  MarkIntroWatched();
  if (!skipped) ReportStart();
  OnCutsceneEnded();
  if (skipped) Sentence_Selector::ShowSentence(kFirstRemark, 0);
}

void Cutscene_Level2_Intro::StartGameplay() const {
  Audio_OSTController::PlayOST(gameplayMusic, kGameplayVolume);
  // Puts the camera on its target before it follows again, so it need not travel there from the
  // intro's place.
  CutTo(*Follower()->target);
  ResumeFollowing();
  PlayableCharacter_Running::EnableMovement();
}

}  // namespace sirrel

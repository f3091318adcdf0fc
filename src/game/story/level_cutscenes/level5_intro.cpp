/*
 * Stages the opening of the level with placeholder actors, and then exchanges them for the
 * playable state. _StartIntro strings together four conversations, two gifts and the breaking of
 * the lock, and Conclude puts camera and hero back in order before StartGameplay. When no intro is
 * due, HandleEnable calls StartGameplay directly, without Conclude, so what both ways need belongs
 * in StartGameplay and what only repairs the intro's changes belongs in Conclude.
 */
#include "game/story/level_cutscenes/level5_intro.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "game/characters/animation/tamino_animation.h"
#include "game/characters/camera/camera_dialog.h"
#include "game/characters/camera/camera_follow.h"
#include "game/characters/cast/character_to_party_button.h"
#include "game/characters/locomotion/running.h"
#include "game/game_state/game_progress.h"
#include "game/game_state/music.h"
#include "game/story/dialog/dialog_presentation.h"
#include "game/story/staging.h"

namespace sirrel {
namespace {

constexpr float kMusicVolume = 0.4f;
// Tamino's depth during the intro; playDepth keeps the one to return to.
constexpr float kIntroDepth = -5;
/// From Tamino's origin to Papageno's, when they stand side by side.
constexpr Vec3 kAtHisHeels{-1.4f, -0.34f, 0};
/// A second of black, then play, and a second more before the screen clears.
constexpr SkipTimes kSkip{.conclude = 1, .clear = 2};

void Act(const Ref<Object>& actor, const std::string& state) { actor->Get<Animator>()->Play(state); }

// Undoes the framing of the last speaker, so that a gift can be seen on its whole way from the
// Queen to its receiver.
void ShowWholeStage() {
  const Ref<Camera_Dialog> framing = Camera::Main()->Get<Camera_Dialog>();
  framing->SetCameraToStartPos();
  framing->SetCameraCustomZoom(Camera::kUsualSize);
}

}  // namespace

REGISTER(Cutscene_Level5_Intro)

void Cutscene_Level5_Intro::Lint() { Dialog_Loader::Require("Intro", {0, 1, 2, 3}); }

void Cutscene_Level5_Intro::HandleEnable() {
  // Off on both ways in, until StartGameplay switches it on; otherwise the zone could alter the
  // camera during the intro.
  cameraChanger->object->SetActive(false);
  if (!OpenLevel()) {
    // Without the intro he is put beside the hero: with Tamino at (10, 2, 0) he stands at (8.6,
    // 1.66, 0). This has to come before StartGameplay, which copies his place and angles to the
    // seat's figure.
    papagenoPlaceholder->SetPosition(tamino->Position() + kAtHisHeels);
    papagenoPlaceholder->SetAngles({});
    StartGameplay();
    return object->SetActive(false);
  }
  SetupDialogCamera();
  tamino->Get<Body>()->AddImpulse({-Time::Delta(), 0});  // A nudge to the left, as he turns that way.
  tamino->GetInChildren<AnimationController_Tamino>()->LookLeft();
  // Must be read before the next line moves him to kIntroDepth, or Conclude would restore the
  // wrong depth.
  playDepth = tamino->Position().z;
  tamino->SetPosition(taminoStartPos->Position().WithZ(kIntroDepth));
  CutTo(*cameraStartPos);
  Direct(_StartIntro());
}

void Cutscene_Level5_Intro::SetupDialogCamera() {
  Follower()->SetEnabled(false);
  SetDialogAnchors({{"Main", cameraStartPos},
                    {"Tamino", taminoCamPos},
                    {"Papageno", papagenoCamPos},
                    {"Ladies", ladiesCamPos},
                    {"Queen", queenCamPos}});
}

Routine Cutscene_Level5_Intro::_StartIntro() {
  Audio_OSTController::PlayOST(introMusic, kMusicVolume);
  OfferSkip(kSkip);
  OnCutsceneStarted();
  PlayableCharacter_Running::StopMovement();
  Follower()->StopFollowing();
  // The actor and its apparition are different objects: Act needs the Animator on the actor
  // itself, while appearing and vanishing are asked of a parent.
  queen->GetInParents<Animation_QueenAppears>()->QueenAppear(true);
  co_await Seconds(2);
  Act(queen, "Laugh");
  co_await Seconds(2.5f);

  Act(queen, "Idle");
  portraitAppearAnim->QueenAppear(false);
  co_await Dialog_Presentation::Converse("Intro", 0);
  portraitAppearAnim->QueenDisappear(false);
  co_await _Give(sirrelAppearAnim->object, taminoStartPos);

  co_await Dialog_Presentation::Converse("Intro", 1);
  BreakPapagenoLock();
  co_await Dialog_Presentation::Converse("Intro", 2);
  // The lock is inactive by now but still marks the place to which the bells fly, so
  // BreakPapagenoLock must not destroy it.
  co_await _Give(bellsAppearAnim->object, papagenoLock);

  Act(papagenoPlaceholder, "Idle");
  co_await Dialog_Presentation::Converse("Intro", 3);
  co_await _TakeLeave();
  Finish();
}

// Takes 3.8 seconds in all: 0.5 of pause, 1.8 for the conjuring, 1 for the flight and 0.5 for the
// shrinking. The waits match the tweens, so the sound comes on arrival and the gift has shrunk to
// nothing when the caller goes on.
Routine Cutscene_Level5_Intro::_Give(Ref<Object> gift, Ref<Object> receiver) {
  co_await Seconds(0.5f);
  ShowWholeStage();
  Act(queen, "Gesture");
  gift->Get<Animation_QueenAppears>()->QueenAppear(false);
  co_await Seconds(1.8f);
  Tween(gift).MoveTo(PlaceOf(*receiver), Glide(1));
  co_await Seconds(1);
  Act(queen, "Idle");
  Get<SoundSource>()->Play();
  Tween(gift).ScaleTo(Vec3{0}, Glide(0.5f));
  co_await Seconds(0.5f);
}

Routine Cutscene_Level5_Intro::_TakeLeave() {
  co_await Seconds(0.5f);
  Act(queen, "Laugh");
  queen->GetInParents<Animation_QueenAppears>()->QueenDisappear(true);
  Act(ladies, "FlySide");
  Tween(ladies).MoveTo(ladiesEndPos->Position(), Glide(2));
  Act(papagenoPlaceholder, "Cheer");
  // Covers the two seconds of the Ladies' flight; StartGameplay hides them afterwards.
  co_await Seconds(2.5f);
}

void Cutscene_Level5_Intro::BreakPapagenoLock() {
  lockBreakEffect.Spawn({.at = papagenoLock->Position(), .rotation = Rotation{}});
  papagenoLock->SetActive(false);
  Act(papagenoPlaceholder, "Cheer");
}

void Cutscene_Level5_Intro::Conclude(bool skipped) {
  const Ref<Camera> camera = Camera::Main();
  // The dialog camera's drift and zoom would fight the follower.
  Tween(camera->object).Stop();
  camera->size = Camera::kUsualSize;
  // Only the depth is put back; x and y stay where the intro placed him. The start is saved after
  // this, so that it holds the depth of play.
  tamino->SetPosition(tamino->Position().WithZ(playDepth));
  SaveStart(tamino->Position());
  StartGameplay();
  // The lock, the gifts and whatever is still being conjured go with it.
  if (skipped) object->SetActive(false);
}

void Cutscene_Level5_Intro::StartGameplay() {
  ResumeFollowing();
  cameraChanger->object->SetActive(true);
  PlayableCharacter_Running::EnableMovement();
  Audio_OSTController::PlayOST(gameplayMusic, kMusicVolume);
  MarkIntroWatched();
  // The seat's figure takes over the placeholder's place and angles before the next line hides the
  // placeholder, so Papageno seems to stay where he is and then turns into his button.
  SeatPapageno();
  DisablePlaceholderCharacters();
  OnCutsceneEnded();
  ReportStart();
  SetEnabled(false);
}

void Cutscene_Level5_Intro::SeatPapageno() {
  // A button that wakes without the flag hides its seat again.
  Data_GameProgress::SetPapagenoDraggableEnabled();
  const Ref<CharacterToPartyButton> seat = papagenoPartyButtonCont->Get<CharacterToPartyButton>();
  seat->characterToAnimate->SetPosition(papagenoPlaceholder->Position());
  seat->characterToAnimate->SetAngles(papagenoPlaceholder->Angles());
  seat->characterToAnimate->SetActive(true);
  // The figure is already placed and shown when the button's object wakes, and the animation is
  // started last, from that position.
  papagenoPartyButtonCont->SetActive(true);
  seat->AnimateToButton();
}

void Cutscene_Level5_Intro::DisablePlaceholderCharacters() {
  // Papageno's own placeholder goes too, as the seat's figure has replaced him.
  for (const Ref<Object>& actor : {ladies, papagenoPlaceholder, queen}) actor->SetActive(false);
}

}  // namespace sirrel

/*
 * Opens the level with three conversations, a portrait shown between the first two and a cut
 * through black before the third, or goes straight to play when OpenLevel says that no intro is
 * due. Both ways call Finish. Conclude sets the final state of the props outright instead of
 * relying on how far the routine got, since a skip can cut it off at different points, and then
 * StartGameplay hands over control.
 */
#include "game/story/level_cutscenes/level4_intro.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_mask.h"
#include "engine/input/input.h"
#include "engine/particles/particles.h"
#include "engine/timing/time.h"
#include "game/characters/camera/camera_follow.h"
#include "game/characters/locomotion/flying.h"
#include "game/game_state/music.h"
#include "game/game_state/scene_flow/loader.h"
#include "game/story/dialog/dialog_data.h"
#include "game/story/dialog/dialog_presentation.h"
#include "game/story/staging.h"

namespace sirrel {
namespace {

constexpr const char* kDialogs = "Intro";
constexpr float kMusicVolume = 0.5f;
// Replaces the depth of the start marker, of which only x and y are used.
constexpr float kQueenZ = -10;
/// The Queen is in hand half a second after the skip, still in the dark, and the screen clears half a second later.
constexpr SkipTimes kSkip{.conclude = 0.5f, .clear = 1};

}  // namespace

REGISTER(Cutscene_Level4_Intro)
REGISTER(Cutscene_Level4_EnteredQueenWorkRoom)

void Cutscene_Level4_Intro::Lint() { Dialog_Loader::Require(kDialogs, {0, 1, 2}); }

void Cutscene_Level4_Intro::HandleEnable() {
  const bool firstTime = OpenLevel();
  // Active only without the intro, which starts its own music in _StartIntro.
  firstOSTtoggler->SetActive(!firstTime);
  if (!firstTime) {
    CutTo(*queen);
    Finish();
    return;
  }
  SetupDialogCamera();
  OfferSkip(kSkip);
  queen->SetPosition(queenStartPos->Position().WithZ(kQueenZ));
  // Comes after the move, so that the saved start is the place in which the intro puts her, at
  // kQueenZ.
  SaveStart(queen->Position());
  Direct(_StartIntro());
}

void Cutscene_Level4_Intro::SetupDialogCamera() const {
  SetDialogAnchors({{"Main", cameraStartPos},
                    {"Tamino", taminoCameraPos},
                    {"Papageno", papagenoCameraPos},
                    {"Ladies", ladiesCameraPos},
                    {"Queen", queenCameraPos}});
}

Routine Cutscene_Level4_Intro::_StartIntro() {
  Audio_OSTController::PlayOST(dialog1Song, kMusicVolume);
  OnCutsceneStarted();
  PlayableCharacter_Flying::StopMovement();
  // Has to precede the cut, or the follower would draw the camera back from the stage.
  Follower()->StopFollowing();
  CutTo(*cameraStartPos);
  co_await Dialog_Presentation::Converse(kDialogs, 0);
  co_await _ShowPortrait();
  co_await Dialog_Presentation::Converse(kDialogs, 1);
  co_await Seconds(0.5f);

  Loader::GoToBlack();
  // Gives the screen time to darken, so that the change of music and the jump of the camera to the
  // Queen happen out of sight. The follower then has half a second to settle before the picture
  // returns.
  co_await Seconds(1.5f);
  Audio_OSTController::PlayOST(dialog2Song, kMusicVolume);
  CutTo(*queen);
  Follower()->StartFollowing();
  co_await Seconds(0.5f);
  Loader::GoFromBlack();
  co_await Seconds(2);

  co_await Dialog_Presentation::Converse(kDialogs, 2);
  co_await _ClosePortal();
  Finish();
}

Routine Cutscene_Level4_Intro::_ShowPortrait() {
  const TweenOptions fade = Glide(0.5f);
  Tween(paminaPortaitImage).FadeTo(1, fade);
  // The tap that ended the conversation is still fresh in this frame, and would close the portrait as it opens; a tap
  // while paused is meant for the pause menu, and would close it unseen behind the menu.
  do {
    co_await NextFrame();
  } while (!Input::PointerPressed() || Time::Delta() == 0);
  Tween(paminaPortaitImage).FadeTo(0, fade);
  // The wait is read from the same options as the fade, so the next conversation starts only once
  // the portrait has gone, even if the fade is given another length.
  co_await Seconds(fade.seconds);
}

Routine Cutscene_Level4_Intro::_ClosePortal() {
  for (const Ref<Particles>& particles : portal->GetAllInChildren<Particles>()) particles->Stop();
  // The sound is optional: a portal without a source closes silently.
  if (const Ref<SoundSource> sound = portal->Get<SoundSource>()) sound->Play();
  co_await Seconds(1.5f);
  Tween(portal->GetInChildren<Sprite>()->object).FadeTo(0, {.seconds = 0.5f, .ease = Ease::LINEAR});
  // Slightly longer than the half second of the fade, so the mask is switched off only when the
  // sprite it belongs with can no longer be seen.
  co_await Seconds(0.7f);
  portal->GetInChildren<SpriteMask>()->object->SetActive(false);
}

void Cutscene_Level4_Intro::Conclude(bool skipped) {
  paminaPortaitImage->SetActive(false);
  portal->SetActive(false);
  flyHint->SetActive(true);
  if (skipped) {
    Audio_OSTController::PlayOST(gameplaySong, kMusicVolume);
    // The skip may land in the middle of a camera move. The tween is stopped before the size is
    // reset, as a running one could change the camera again afterwards.
    Tween(Camera::Main()->object).Stop();
    Camera::Main()->size = Camera::kUsualSize;
  }
  StartGameplay();
}

void Cutscene_Level4_Intro::StartGameplay() {
  OnCutsceneEnded();
  ResumeFollowing();
  PlayableCharacter_Flying::EnableMovement();
  MarkIntroWatched();
  if (!WasSkipped()) ReportStart();
  SetEnabled(false);
}

}  // namespace sirrel

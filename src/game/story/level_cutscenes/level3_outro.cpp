/*
 * Plays the closing scene of the level once the boss fight has ended, as one routine that
 * alternates flights with conversations. The routine does not wait on a flight's tween but sleeps
 * by the clock beside it, so the seconds of the two have to be changed together. Conclude loads
 * the next level, whether the scene ran through or was skipped.
 */
#include "game/story/level_cutscenes/level3_outro.h"

#include "game/characters/camera/camera_earthquake.h"
#include "game/characters/camera/camera_follow.h"
#include "game/characters/facing.h"
#include "game/characters/locomotion/flying.h"
#include "game/enemies/boss/boss_fight.h"
#include "game/game_state/music.h"
#include "game/story/dialog/dialog_presentation.h"
#include "game/story/staging.h"

namespace sirrel {
namespace {

/// The level is complete at once, and the way to the menu brings its own black.
constexpr SkipTimes kSkip{};

}  // namespace

REGISTER(Cutscene_Level3_Outro)

void Cutscene_Level3_Outro::Lint() { Dialog_Loader::Require("Outro", {0, 1}); }

void Cutscene_Level3_Outro::HandleEnable() {
  Listen(BossFight_Level2_Behavior::BossFightEnded, &Cutscene_Level3_Outro::ChangeSurrondings);
}

void Cutscene_Level3_Outro::ChangeSurrondings() {
  if (!ReachEnd()) return;
  SetupCameras();
  OnCutsceneStarted();
  Audio_OSTController::PlayOST(outroMusic, 0.4f);
  Direct(_Change());
}

void Cutscene_Level3_Outro::SetupCameras() {
  // Taken from where the character is at the time of the call: at (10, 2, 0) the anchor goes to
  // (7, 5, 0). Hence _Change calls this again before each conversation.
  ladiesCameraPos->SetPosition(playable->Position() + Vec3{-3, 3, 0});
  SetDialogAnchors({{"Ladies", ladiesCameraPos}});
}

void Cutscene_Level3_Outro::FlyTo(const Object& marker, float seconds) {
  // A marker straight above or below counts as rightwards.
  const bool leftwards = marker.Position().x < playable->Position().x;
  Face(*playable->Get<PlayableCharacter_Flying>()->animationSprite, leftwards);
  Tween(playable).MoveTo(marker.Position(), Glide(seconds));
}

Routine Cutscene_Level3_Outro::_Change() {
  Camera_Earthquake::InitiateEarthquake({0.1f, 0.1f, 0}, 5);
  dust->Play();
  co_await Seconds(2.5f);

  // Halfway through the 5 seconds of quake, so the shaking covers the fall.
  fallingGround->type = serpentRB->type = BodyType::DYNAMIC;
  FlyTo(*ladiesCenterPosition, 2);
  co_await Seconds(2);

  SetupCameras();
  PlayableCharacter_Flying::StopMovement();
  OfferSkip(kSkip);
  co_await Dialog_Presentation::Converse("Outro", 0);

  ResumeFollowing();
  FlyTo(*ladiesFlyToTaminoPos, 4);
  co_await Seconds(4);

  Follower()->SetEnabled(false);
  SetupCameras();
  co_await Dialog_Presentation::Converse("Outro", 1);

  ladiesCanvas->InitiateBubbleHide();
  FlyTo(*ladiesEndPosition, 2);
  // Half a second less than the flight, so the scene finishes while they are still moving.
  co_await Seconds(1.5f);
  Finish();
}

}  // namespace sirrel

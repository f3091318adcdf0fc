#include "game/story/level_cutscenes/level3_outro.h"

#include "engine/graphics/camera.h"
#include "game/characters/camera/camera_dialog.h"
#include "game/characters/camera/camera_earthquake.h"
#include "game/characters/camera/camera_follow.h"
#include "game/characters/locomotion/flying.h"
#include "game/enemies/boss/boss_fight.h"
#include "game/game_state/hud/health_bar.h"
#include "game/game_state/music.h"
#include "game/story/dialog/dialog_presentation.h"

namespace sirrel {

REGISTER(Cutscene_Level3_Outro)

void Cutscene_Level3_Outro::Lint() { Dialog_Loader::Require("Outro", {0, 1}); }

void Cutscene_Level3_Outro::HandleEnable() {
  Listen(BossFight_Level2_Behavior::BossFightEnded, &Cutscene_Level3_Outro::ChangeSurrondings);
}

void Cutscene_Level3_Outro::ChangeSurrondings() {
  if (!ReachEnd()) return;
  // The last bats and fireballs are still about, and the player can no longer dodge them.
  UI_HealthBar::invincible = true;
  SetupCameras();
  OnCutsceneStarted();
  Audio_OSTController::PlayOST(outroMusic, 0.4f);
  Direct(_Change());
}

void Cutscene_Level3_Outro::SetupCameras() {
  ladiesCameraPos->SetPosition(playable->Position() + Vec3{-3, 3, 0});
  Camera::Main()->Get<Camera_Dialog>()->SetupTransforms("Ladies", ladiesCameraPos);
}

void Cutscene_Level3_Outro::FlyTo(const Object& marker, float seconds) {
  const bool leftwards = marker.Position().x < playable->Position().x;
  playable->Get<PlayableCharacter_Flying>()->animationSprite->SetAngles({0, leftwards ? 180.0f : 0.0f, 0});
  Tween(playable).MoveTo(marker.Position(), {.seconds = seconds, .ease = Ease::IN_OUT_QUAD});
}

Routine Cutscene_Level3_Outro::_Change() {
  Camera_Earthquake::InitiateEarthquake({0.1f, 0.1f, 0}, 5);
  dust->Play();
  co_await Seconds(2.5f);

  fallingGround->type = serpentRB->type = BodyType::DYNAMIC;
  FlyTo(*ladiesCenterPosition, 2);
  co_await Seconds(2);

  SetupCameras();
  PlayableCharacter_Flying::StopMovement();
  OfferSkip();
  co_await Dialog_Presentation::Converse("Outro", 0);

  const Ref<Camera_Follow> follow = Camera::Main()->Get<Camera_Follow>();
  follow->SetEnabled(true);
  follow->StartFollowing();
  FlyTo(*ladiesFlyToTaminoPos, 4);
  co_await Seconds(4);

  follow->SetEnabled(false);
  SetupCameras();
  co_await Dialog_Presentation::Converse("Outro", 1);

  ladiesCanvas->InitiateBubbleHide();
  FlyTo(*ladiesEndPosition, 2);
  co_await Seconds(1.5f);
  Finish();
}

}  // namespace sirrel

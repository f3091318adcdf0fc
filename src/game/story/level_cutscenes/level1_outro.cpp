/*
 * Ends the chase in two stages. The trigger cuts to the outro's camera, fires the outro's animator
 * and sends Tamino and the serpent to their marks; the operations that follow add the remark, the
 * roar and the turn. FrameStep moves Tamino for as long as a flag is set, while a tween moves the
 * serpent. A separate trigger lets the main camera drift to where the outro's camera stands.
 */
#include "game/story/level_cutscenes/level1_outro.h"

#include "game/characters/animation/tamino_animation.h"
#include "game/characters/camera/camera_earthquake.h"
#include "game/characters/camera/camera_follow.h"
#include "game/characters/locomotion/running.h"
#include "game/characters/playable_character.h"
#include "game/enemies/chase/chase_controllers.h"
#include "game/enemies/chase/chase_serpent.h"
#include "game/game_state/music.h"
#include "game/story/sentences/sentence_data.h"
#include "game/story/sentences/sentence_selector.h"
#include "game/story/staging.h"
#include "game/world/contact.h"

namespace sirrel {
namespace {

constexpr float kRunningSpeed = 6.5f;
constexpr float kNearEnough = 0.3f;
constexpr int kCorneredRemark = 3;

}  // namespace

REGISTER(Cutscene_Level1_Outro)
REGISTER(Outro_01_CameraLerper)

void Cutscene_Level1_Outro::Lint() { Sentence_Loader::Require("level1", {kCorneredRemark}); }

// ReachEnd stands last in the test, so it is not called for a stray collider or a dead hero.
void Cutscene_Level1_Outro::TriggerEntered(Collider& other) {
  // A Tamino whom the serpent has just caught is on his way back to the torch; his fall must not win the level.
  if (!IsCharacter(other) || PlayableCharacter::HasDied() || !ReachEnd()) return;
  Audio_AmbientsController::StopAmbient();
  Camera_Earthquake::StopEarthquake();
  CutBetween(*mainCam, *outroCamera);
  outroAnimator->SetTrigger("fire_up");
  StartTheOutro();
}

void Cutscene_Level1_Outro::StartTheOutro() {
  PlayableCharacter_Running::StopMovement(true);
  // His own controller would go on setting parameters that the outro's animation lacks.
  taminoAnimator->Get<AnimationController_Tamino>()->SetEnabled(false);
  taminoAnimator->Swap(outroTaminoAnim);
  // Set after the swap, because the bool has to reach the outro's animation and not the one it
  // replaces.
  taminoAnimator->SetBool("Running", true);
  moveTaminoToTarget = true;
  // Nothing here waits for these 16 s; the clips keep their own time.
  Tween(serpent).MoveTo(serpentStopPos->Position(), {.seconds = 16});
  SerpentAnimation()->Move();
}

void Cutscene_Level1_Outro::FrameStep() {
  if (!moveTaminoToTarget) return;
  const Vec3 stop = taminoStopPos->Position();
  // Scaled by the length of the frame, so the speed does not depend on the frame rate: a frame of
  // 0.02 s moves him 0.13.
  taminoController->SetPosition(MoveTowards(taminoController->Position(), stop, kRunningSpeed * Time::Delta()));
  if (Distance(taminoController->Position(), stop) >= kNearEnough) return;
  // Cleared together with the trigger, so that "Idle" is fired once and not on every later frame.
  moveTaminoToTarget = false;
  taminoAnimator->SetTrigger("Idle");
}

void Cutscene_Level1_Outro::FirstBubble() { Sentence_Selector::ShowSentence("level1", kCorneredRemark); }

void Cutscene_Level1_Outro::FlipTaminoSprite() {
  // Ends the run even short of the mark; FrameStep would otherwise push him on and fire "Idle"
  // later.
  moveTaminoToTarget = false;
  taminoAnimator->SetBool("Running", false);
  taminoImage->SetAngles({0, 180, 0});
  // Angles and position are set outright and not added to, so a second call changes nothing.
  taminoImage->SetLocalPosition({0.9f, 0, 0});
}

void Cutscene_Level1_Outro::SerpentRoarStart() { SerpentAnimation()->Roar(); }

void Cutscene_Level1_Outro::SerpentRoarStop() {
  SerpentAnimation()->OnRoarDone();
  serpent->Get<SerpentChase_SerpentBehavior>()->Stop();
}

Ref<AnimationController_SerpentChase> Cutscene_Level1_Outro::SerpentAnimation() const {
  return serpent->GetInChildren<AnimationController_SerpentChase>();
}

void Outro_01_CameraLerper::TriggerEntered(Collider& other) {
  if (!IsCharacter(other)) return;
  // With a target left, the follower would work against the tween.
  mainCamera->Get<Camera_Follow>()->target = nullptr;
  Tween(mainCamera).MoveTo(outroCamera->Position(), {.seconds = 5});
}

}  // namespace sirrel

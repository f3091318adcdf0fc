/*
 * Runs a one-time scene when a character enters the trigger: a quake, a conversation, and a flight
 * that the player does not steer. TriggerEntered remembers who came in, StartCutscene freezes play
 * and starts the effects, and _EndCutscene carries on from there and gives control back. While
 * followLadies is set, FrameStep keeps the camera on the flight.
 */
#include "game/story/level_cutscenes/level3_serpent_intro.h"

#include "engine/audio/sound_source.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "game/characters/camera/camera_earthquake.h"
#include "game/characters/camera/camera_follow.h"
#include "game/characters/facing.h"
#include "game/characters/locomotion/flying.h"
#include "game/game_state/game_progress.h"
#include "game/story/dialog/dialog_presentation.h"
#include "game/story/staging.h"
#include "game/world/contact.h"

namespace sirrel {
namespace {

// Both the length of the quake and the wait before the conversation, so that talk begins as the
// shaking ends.
constexpr float kQuakeSeconds = 3;
constexpr const char* kFlight = "flyingToSerpent";

}  // namespace

REGISTER(Cutscene_Level3_SerpentIntro)

void Cutscene_Level3_SerpentIntro::Lint() { Dialog_Loader::Require("Earthquake", {0}); }

void Cutscene_Level3_SerpentIntro::TriggerEntered(Collider& other) {
  // The flag is set only if the first test lets the collider through, so something other than a
  // character does not use up the scene.
  if (!IsCharacter(other) || std::exchange(cutsceneInitiated, true)) return;
  ladies = other.object;
  StartCutscene();
}

void Cutscene_Level3_SerpentIntro::StartCutscene() {
  Get<Collider>()->SetEnabled(false);
  OnCutsceneStarted();
  PlayableCharacter_Flying::StopMovement();

  Tween(Camera::Main()->object).MoveTo(PlaceOf(*ladies), Glide(0.5f));
  Follower()->xOffset = 0;
  Follower()->yOffset = 2;

  Camera_Earthquake::InitiateEarthquake({0.1f, 0.1f, 0}, kQuakeSeconds);
  Get<SoundSource>()->Play();
  dust->Play();
  StartRoutine(_EndCutscene());
}

Routine Cutscene_Level3_SerpentIntro::_EndCutscene() {
  co_await Seconds(kQuakeSeconds);
  co_await Dialog_Presentation::Converse("Earthquake", 0);

  Face(*ladies->Get<PlayableCharacter_Flying>()->animationSprite, false);
  // The flight goes by speed, so its length depends on the distance; the loop below finds the
  // tween by its name instead of counting seconds.
  Tween(ladies).MoveTo(ladiesFlyTo->Position(), {.speed = 6, .ease = Ease::IN_OUT_QUAD, .name = kFlight});
  followLadies = true;
  while (Tween(ladies).IsRunning(kFlight)) co_await NextFrame();
  co_await Dialog_Presentation::Silence();

  OnCutsceneEnded();
  PlayableCharacter_Flying::EnableMovement();
  Data_GameProgress::Level3_SetWatchedLadiesSerpentAnimation();
  followLadies = false;
  SetEnabled(false);
}

void Cutscene_Level3_SerpentIntro::FrameStep() {
  if (!followLadies) return;
  Object& camera = *Camera::Main()->object;
  // The camera keeps its own depth and moves only in x and y.
  const Vec3 target = ladies->Position().WithZ(camera.Position().z);
  // Covers a share of the gap each frame: 0.32 of it at 0.016 seconds, all of it from 0.05 seconds
  // on. Without the clamp a slow frame would overshoot the target.
  camera.SetPosition(Lerp(camera.Position(), target, Clamp01(20 * Time::Delta())));
}

}  // namespace sirrel

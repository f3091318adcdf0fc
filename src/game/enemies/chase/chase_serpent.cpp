/*
 * Drives the chase from the events of the trigger zones. StartChasing leads through a glide and a
 * roar to InitializeChase, which sets the body moving and lets the hero go. From then on the
 * velocity moves the serpent, while PhysicsStep holds it inside a window around the camera. Climbs
 * run as a single routine, kept in a handle so that a later order can end it.
 */
#include "game/enemies/chase/chase_serpent.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/physics/body.h"
#include "game/characters/camera/camera_earthquake.h"
#include "game/characters/locomotion/running.h"
#include "game/characters/projectiles/projectile.h"
#include "game/enemies/chase/chase_controllers.h"
#include "game/enemies/chase/chase_zone.h"
#include "game/game_state/game_progress.h"
#include "game/game_state/hud/health_bar.h"
#include "game/story/level_cutscenes/level1_serpent.h"
#include "game/story/sentences/sentence_data.h"
#include "game/story/sentences/sentence_selector.h"

namespace sirrel {
namespace {

/// Where it may be, measured from the middle of the view.
constexpr Rect kWindow{{-3, -2}, {100, 0}};
constexpr Vec2 kEndOfChase{355, 21};
constexpr float kRisingSpeed = 2;
constexpr float kHighEnough = 0.05f;
constexpr int kRunRemark = 3;

}  // namespace

REGISTER(SerpentChase_SerpentBehavior)

void SerpentChase_SerpentBehavior::Lint() { Sentence_Loader::Require("generics", {kRunRemark}); }

void SerpentChase_SerpentBehavior::Enabled() {
  rb = Get<Body>();
  serpentAnim = GetInChildren<AnimationController_SerpentChase>();
  Listen(SerpentChase_BehaviorChanger::StartChase, &SerpentChase_SerpentBehavior::StartChasing);
  Listen(SerpentChase_BehaviorChanger::FireFireball, &SerpentChase_SerpentBehavior::Fire);
  Listen(SerpentChase_BehaviorChanger::ReachEnd, &SerpentChase_SerpentBehavior::HurryToEnd);
  Listen(UI_HealthBar::HealthReachedZero, &SerpentChase_SerpentBehavior::Stop);
}

void SerpentChase_SerpentBehavior::PhysicsStep() {
  if (!startedChase) return;
  const Vec3 camera = Camera::Main()->Position();
  const Vec3 here = Position();
  // With the camera at (50, 10), x is held between 47 and 150 and y between 8 and 10. A serpent
  // left behind at x 40 is thus put at 47.
  object->SetPosition({std::clamp(here.x, camera.x + kWindow.min.x, camera.x + kWindow.max.x),
                       std::clamp(here.y, camera.y + kWindow.min.y, camera.y + kWindow.max.y), here.z});
}

void SerpentChase_SerpentBehavior::StartChasing() {
  // The start zone is armed at every load, and a hero who restarts in mid-chase can walk back into it: the serpent
  // would be sent to its start to open the chase anew. The zone has stopped the hero, so he is let go at once.
  if (startedChase) return PlayableCharacter_Running::EnableMovement();
  cutsceneTurner->Get<Cutscene_Level1_Serpent>()->StartAnimator();
  Camera_Earthquake::InitiateEarthquake(Vec3{0.03f}, 3);
  // Only x is tweened. The 1 s delay, the 3 s glide and the 2 s in _StartChase put the start of
  // the chase about 6 s after this call.
  Tween().MoveTo(Axes{.x = startX},
                 {.seconds = 3, .delay = 1, .ease = Ease::IN_OUT_QUAD, .done = [this] { StartChase(); }});
}

void SerpentChase_SerpentBehavior::StartChase() {
  PlayableCharacter_Running::StopMovement();
  StartRoutine(_StartChase());
}

Routine SerpentChase_SerpentBehavior::_StartChase() {
  serpentAnim->Roar();
  co_await Seconds(1);
  Camera_Earthquake::InitiateEarthquake(Vec3{0.2f}, 1.5f);
  co_await Seconds(1);
  InitializeChase();
}

void SerpentChase_SerpentBehavior::InitializeChase() {
  characterBubble->BubbleAlreadyActive();
  Sentence_Selector::ShowSentence("generics", kRunRemark);
  // Arms the clamp in PhysicsStep, and makes StartChasing turn away a second start.
  startedChase = true;
  PlayableCharacter_Running::EnableMovement();
  rb->velocity.x = speed;
  SerpentStartedChasing.Raise();
  Data_GameProgress::Level1_SetWatchedSerpentEncounter();
}

void SerpentChase_SerpentBehavior::Fire() {
  const Ref<Projectile> shot = fireball.Spawn({.at = Position(), .rotation = Rotation{}})->Get<Projectile>();
  shot->damage = 15;
  shot->speed = 5;
  shot->whoFiredMe = object;
  shot->Fire({1, 0});
  serpentAnim->Spit();
}

void SerpentChase_SerpentBehavior::ChangeYPosition(float y) {
  rise.Kill();
  // The new routine also clears the upward speed left by the killed one, even if y is already
  // reached and its loop never runs.
  rise = StartRoutine(_ChangeY(y));
}

Routine SerpentChase_SerpentBehavior::_ChangeY(float y) {
  // Stops just short of the goal: for y = 5 it climbs at 2 units a second until it reaches 4.95 or
  // more.
  while (Position().y < y - kHighEnough) {
    rb->velocity.y = kRisingSpeed;
    co_await NextFrame();
  }
  rb->velocity.y = 0;
}

void SerpentChase_SerpentBehavior::HurryToEnd() {
  rise.Kill();
  // A killed climb never reaches its own last line, so its upward speed must be cleared here.
  rb->velocity.y = 0;
  // At x 355 or beyond, the dash would pull the serpent backwards.
  if (Position().x >= kEndOfChase.x) return;
  Tween().MoveTo(Axes{.x = kEndOfChase.x, .y = kEndOfChase.y}, {.seconds = 0.2f, .ease = Ease::IN_OUT_QUAD});
}

// startedChase stays set, so PhysicsStep still carries a stopped serpent along with the camera.
void SerpentChase_SerpentBehavior::Stop() {
  rise.Kill();
  rb->velocity = {};
}

}  // namespace sirrel

#include "game/world/puzzles/teeter_totter.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "game/characters/animation/tamino_animation.h"
#include "game/characters/locomotion/running.h"
#include "game/world/contact.h"

namespace sirrel {
namespace {

/// The speeds at which Tamino turns round: the tilting plank jostles him, and that is no reason to.
constexpr float kTurnsOnPlank = 0.5f;
constexpr float kTurnsElsewhere = 0.1f;
/// A launch that has not lifted him off by then never will, and he would stand held on the plank for good.
constexpr float kLaunchSeconds = 0.4f;

bool IsLoad(const Collider& col) { return col.object->layer == "Enemy" && col.AttachedBody(); }

void SetTurningSpeed(const Collider& character, float speed) {
  if (const auto figure = character.GetInChildren<AnimationController_Tamino>()) figure->xRotationTreshold = speed;
}

}  // namespace

REGISTER(TeeterTotter_Trigger)

void TeeterTotter_Trigger::TriggerEntered(Collider& col) {
  if (IsCharacter(col)) {
    SetTurningSpeed(col, kTurnsOnPlank);
    playerEntered = true;
    plyRb = col.AttachedBody();
    if (other->enemyEntered) PushOtherEnd(*plyRb);
  } else if (IsLoad(col)) {
    enemyEntered = true;
    const Ref<Body> body = col.AttachedBody();
    // Once each: a weight with two colliders, or one that rocks off and back, would be thrown twice as high.
    if (std::ranges::count(enemyRbs, body) == 0) enemyRbs.push_back(body);
    if (other->playerEntered) PushOtherEnd(*body);
  }
}

void TeeterTotter_Trigger::TriggerExited(Collider& col) {
  if (col.object->layer == "Enemy") {
    enemyEntered = false;
  } else if (IsCharacter(col)) {
    SetTurningSpeed(col, kTurnsElsewhere);
    ReleasePlayer();
    playerEntered = false;
  }
}

void TeeterTotter_Trigger::PushOtherEnd(const Body& landing) {
  other->ImpactVelocity = std::abs(landing.velocity.y);
  other->Push();
}

Routine TeeterTotter_Trigger::_AddForce() {
  const Vec2 impulse{0, ImpactVelocity * additivePushForce * Time::kTick};
  if (playerEntered) {
    PlayableCharacter_Running::StopMovement();
    StartRoutine(After(kLaunchSeconds, [this] { ReleasePlayer(); }));
    if (Reaches(*plyRb)) {
      plyRb->AddImpulse(impulse);
      co_await NextFrame();
    }
  }
  // A weight that the chute has taken back is passed over, or every one dropped after it would stay on the plank.
  std::erase_if(enemyRbs, [this](const Ref<Body>& body) { return !body || !Reaches(*body); });
  for (const std::vector<Ref<Body>> thrown = enemyRbs; const Ref<Body>& body : thrown) {
    if (body) body->AddImpulse(impulse);
    co_await NextFrame();
  }
}

void TeeterTotter_Trigger::ReleasePlayer() {
  if (playerEntered) PlayableCharacter_Running::EnableMovement();
}

bool TeeterTotter_Trigger::Reaches(const Body& body) const { return body.Position().y <= Position().y + jumpLimitY; }

}  // namespace sirrel

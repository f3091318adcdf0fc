#include "game/characters/locomotion/running.h"

#include "engine/physics/physics.h"
#include "game/characters/input/input_controller.h"
#include "game/characters/locomotion/jumping.h"
#include "game/characters/playable_character.h"

namespace sirrel {
namespace {

constexpr float kDeadZone = 0.1f;
/// From `movementSpeed` to units a second.
constexpr float kPace = Time::kTick * 100;
constexpr float kClearance = 0.02f;
constexpr float kAnkle = 0.1f;

}  // namespace

REGISTER(PlayableCharacter_Running)

void PlayableCharacter_Running::StopMovement() {
  canMove = false;
  StoppedMovement.Raise();
}

void PlayableCharacter_Running::StopMovement(bool /*instant*/) {
  if (*thisObjectInstance) thisObjectInstance->Get<Body>()->velocity = {};
  StopMovement();
  StoppedRunning.Raise();
}

void PlayableCharacter_Running::EnableMovement() {
  // A cutscene or a lever that lets him go after he has died would set the dead man walking.
  if (PlayableCharacter::HasDied()) return;
  canMove = true;
  EnabledMovement.Raise();
}

void PlayableCharacter_Running::Enabled() {
  body = Get<Body>();
  plyJumpScript = GetInChildren<PlayableCharacter_Jumping>();
  thisObjectInstance = object;
  // The same for a dead man that a cutscene hides and shows again.
  canMove = !PlayableCharacter::HasDied();
  // A scripted run cut short by a switch-off has lost the routine that ends it, and would carry him off by himself.
  movementWithoutPlayerControlActive = false;
  Listen(Input_Controller::TouchInformationRemoved, [this](const Input_Controller::Touch& touch) {
    if (touch->type == "horizontal") currentlyRunning = false;
  });
  Listen(PlayableCharacter::PlayableCharacterDeath, [] { StopMovement(); });
}

void PlayableCharacter_Running::PhysicsStep() {
  xAxis = 0;
  if (movementWithoutPlayerControlActive) {
    body->freezeX = false;
    body->velocity.x = movementSpeed * movementWithoutPlayerControlDirection * kPace;
    return;
  }
  if (canMove) {
    if (const float axis = Input_Controller::xAxis; std::abs(axis) > kDeadZone) xAxis = Sign(axis);
    AnnounceRunning();
  }
  currentlyRunning = xAxis != 0;
  // Stopped in mid-run he puts the dust out too, or he would stand raising it through a dialog.
  if (!currentlyRunning || !plyJumpScript->grounded) {
    dustParticles->Stop();
  } else {
    dustParticles->Play();
  }
  // He has no friction, so that walls never hold him; this is what keeps him from sliding down a slope.
  body->freezeX = !currentlyRunning && (canMove || plyJumpScript->grounded);
  Run();
}

void PlayableCharacter_Running::AnnounceRunning() {
  const bool idle = xAxis == 0;
  if (std::exchange(callMovementChangeOnce, idle) == idle) return;
  (idle ? StoppedRunning : StartedRunning).Raise();
}

void PlayableCharacter_Running::Run() {
  const float run = xAxis * movementSpeed;
  body->velocity.x = run * kPace;
  if (run == 0) return;
  // Pressing against a wall that leans would drive him up it, or down out of his jump.
  if (const float room = RoomAhead(); room < std::abs(body->velocity.x) * Time::kTick) {
    body->velocity.x = xAxis * room / Time::kTick;
    return;
  }
  const RayHit ground = Physics::Raycast(Position().XY(), {0, -1}, 2, {"Walkable"});
  if (!ground || std::abs(ground.normal.x) < 0.05f || !PlayableCharacter_Jumping::CanBeStoodOn(ground)) return;

  const Vec2 tangent{ground.normal.y, -ground.normal.x};
  body->velocity.x *= tangent.x;
  // Off the ground, the slope below would still steer his height: he would float up over a rise, or be dragged down.
  if (plyJumpScript->jumping || !plyJumpScript->grounded) return;
  // Uphill he climbs gently, and the slope lifts him. Downhill he drops as fast as it does, or he would take off.
  const float climb = run * tangent.y;
  body->velocity.y = climb > 0 ? climb : climb * kPace;
}

float PlayableCharacter_Running::RoomAhead() const {
  const Rect box = Get<Collider>()->Bounds();
  const float reach = box.Size().x / 2 + kClearance;
  const float sight = reach + std::abs(body->velocity.x) * Time::kTick;
  const auto wallAt = [&](float y, float range) {
    const RayHit face = Physics::Raycast({box.Centre().x, y}, {xAxis, 0}, range, {"Walkable"});
    const bool wall = face && face.distance > 0 &&
                      std::abs(face.normal.y) <= PlayableCharacter_Jumping::kFloorNormalY && !face.collider->oneWay &&
                      !face.collider->IsTrigger();
    return wall ? face.distance : kInfinity;
  };
  float distance = wallAt(box.max.y, sight);
  // A lip that his ankles clear is no wall.
  if (wallAt(box.min.y + kAnkle, sight + kAnkle) < kInfinity) distance = std::min(distance, wallAt(box.min.y, sight));
  return std::max(distance - reach, 0.0f);
}

Routine PlayableCharacter_Running::_RunTo(float x) {
  movementWithoutPlayerControlActive = true;
  StartedRunning.Raise();
  currentlyRunning = true;
  movementWithoutPlayerControlDirection = Sign(x - Position().x);
  while ((x - Position().x) * movementWithoutPlayerControlDirection > 0) co_await NextFrame();
  // Cleared first, so that a listener may send him on.
  movementWithoutPlayerControlActive = false;
  FinishedAutoRuning.Raise();
}

}  // namespace sirrel

#include "game/world/puzzles/gravity_puzzle.h"

#include <algorithm>

#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "game/characters/locomotion/jumping.h"
#include "game/world/contact.h"
#include "game/world/hazards/player_killer.h"

namespace sirrel {
namespace {

constexpr float kArrived = 0.1f;
/// How much faster both go back than they came.
constexpr float kReturnPace = 4;
constexpr float kPressureOfCharacter = 1;
constexpr float kPressureAfterCharacter = 0.2f;

bool IsLoad(const Collider& col) {
  return col.object->layer == "Enemy" || col.HasTag("Enemy") || col.HasTag("Walkable");
}

}  // namespace

REGISTER(GravityPuzzle_Lift)
REGISTER(GravityPuzzle_Stone)

void GravityPuzzle_Lift::Enabled() {
  rb = Get<Body>();
  startY = Position().y;
  reachedStart = true;
}

void GravityPuzzle_Lift::TriggerEntered(Collider& col) {
  if (IsCharacter(col)) {
    plyExited = false;
    StartRoutine(_WaitForGrounded(col));
  } else if (IsLoad(col)) {
    AddLoad(col.object);
    if (IsLoaded()) SetOff(true);
  }
}

Routine GravityPuzzle_Lift::_WaitForGrounded(Ref<Collider> col) {
  const Ref<PlayableCharacter_Jumping> feet = col->GetInChildren<PlayableCharacter_Jumping>();
  while (!feet->grounded && !plyExited) co_await NextFrame();
  // Landing beside the platform just after flying through the trigger is no weight on it.
  if (plyExited) co_return;
  AddLoad(col->object);
  pressure = kPressureOfCharacter;
  SetOff(true);
}

void GravityPuzzle_Lift::TriggerExited(Collider& col) {
  if (IsCharacter(col)) {
    plyExited = true;
    if (changePressureOnPlyExit) pressure = kPressureAfterCharacter;
  } else if (!IsLoad(col)) {
    return;
  }
  std::erase(objectsOn, col.object);
  if (!IsLoaded()) SetOff(false);
}

void GravityPuzzle_Lift::AddLoad(const Ref<Object>& load) {
  if (std::ranges::count(objectsOn, load) == 0) objectsOn.push_back(load);
}

void GravityPuzzle_Lift::SetOff(bool down) {
  stone->reachedFinish = false;
  reachedStart = false;
  startMoving = down;
}

void GravityPuzzle_Lift::PhysicsStep() {
  const float depth = startY - Position().y;
  if (startMoving) {
    // Under too light a load the stone never reports its top, so the rope's end has to stop the platform.
    const bool ropeIsOut = depth >= stone->Travel() * GravityPuzzle_Stone::kGearing;
    return Move(stone->reachedFinish || ropeIsOut ? 0 : -pressure);
  }
  if (depth <= kArrived) reachedStart = true;
  Move(reachedStart ? 0 : kReturnPace * pressure);
}

void GravityPuzzle_Lift::Move(float speed) {
  rb->velocity = {0, speed};
  const Ref<SoundSource> aSource = Get<SoundSource>();
  if (speed == 0) return aSource->Stop();
  if (!aSource->IsPlaying()) aSource->Play();
  circle->TurnBy({0, 0, -Sign(speed)});
}

void GravityPuzzle_Stone::Enabled() {
  rb = Get<Body>();
  killer = GetInChildren<WorldObject_PlayerKiller>(Search::ALL)->object;
  restY = Position().y;
}

void GravityPuzzle_Stone::PhysicsStep() {
  rb->velocity = {0, WantedSpeed()};
  killer->SetActive(rb->velocity.y < 0);
}

float GravityPuzzle_Stone::WantedSpeed() {
  const float speed = lift->pressure / kGearing;
  // It stops at its rest as well: the lift can come home later than the stone, which would sink on past it meanwhile.
  if (!lift->IsLoaded()) return lift->reachedStart || Position().y <= restY ? 0 : -kReturnPace * speed;
  if (Position().y >= finishY - kArrived) reachedFinish = true;
  return reachedFinish ? 0 : speed;
}

}  // namespace sirrel

#include "game/characters/locomotion/jumping.h"

#include "engine/core/strings.h"
#include "engine/physics/physics.h"
#include "game/characters/input/input_controller.h"
#include "game/characters/locomotion/running.h"

namespace sirrel {
namespace {

/// No ducking while the horizontal axis is beyond this.
constexpr float duckTreshold = 0.9f;
/// Whoever moves away from a floor faster than this is passing it, not landing on it.
constexpr float kPassingSpeed = 1;

struct DuckingBox {
  Vec2 offset;
  Vec2 size;
};

constexpr DuckingBox kTaminoDucked{{0.1648414f, -0.8036381f}, {0.7561061f, 1.195584f}};
// It stays under him: a box to one side would begin inside a wall that he stands at, or beyond a ledge.
constexpr DuckingBox kPapagenoDucked{{0, -0.56f}, {0.5879626f, 0.9968607f}};

}  // namespace

REGISTER(PlayableCharacter_Jumping)

// A ray that starts inside a wall, or meets a steep face, would ground him in mid-air, and he could jump up the wall.
bool PlayableCharacter_Jumping::CanBeStoodOn(const RayHit& hit) {
  return hit.distance > 0 && hit.normal.y > kFloorNormalY;
}

void PlayableCharacter_Jumping::Enabled() {
  body = object->Parent()->Get<Body>();
  parentCol = object->Parent()->Get<BoxCollider>();
  running = GetInParents<PlayableCharacter_Running>();
  colStartOffset = parentCol->Offset();
  colStartSize = parentCol->Size();
  startGravityScale = body->gravityScale;
  jumping = ducking = false;
  movementBlocked = !PlayableCharacter_Running::canMove;  // It has heard nothing while it was inactive.

  using Touch = Input_Controller::Touch;
  Listen(PlayableCharacter_Running::EnabledMovement, [this] { movementBlocked = false; });
  Listen(PlayableCharacter_Running::StoppedMovement, [this] { movementBlocked = true; });
  Listen(Input_Controller::Swiped, [this](const std::string& dir, const Touch&) { CheckSwipe(dir); });
  Listen(Input_Controller::TouchInformationRemoved,
         [this](const Touch& touch) { resetDuck = resetDuck || Contains(touch->type, "down"); });
  Listen(Input_Controller::ReleasedDownButton, [this] { resetDuck = true; });
}

// The stand-up watch ends with him: hidden while ducking, he would come back small and slow for good.
void PlayableCharacter_Jumping::Disabled() {
  if (ducking && parentCol && running) StandUp();
}

void PlayableCharacter_Jumping::PhysicsStep() {
  bool overFloor = false;
  bool meetsFloor = false;
  for (const float side : {0.0f, 0.3f, -0.3f}) {
    const RayHit hit = Physics::Raycast(Position().XY() + Vec2{side, 0}, {0, -1}, groundRayLength, {"Walkable"});
    if (!CanBeStoodOn(hit)) continue;
    overFloor = true;
    const bool risingThrough = hit.collider->oneWay && body->velocity.y > 0 && hit.normal.x == 0;
    // A ray that finds a ledge on the way up is no landing: grounded in mid-air, he could jump again from there.
    meetsFloor = meetsFloor || (!risingThrough && Dot(body->velocity, hit.normal) < kPassingSpeed);
  }
  if (meetsFloor) {
    OnGrounded();
  } else if (!overFloor && grounded) {
    StartRoutine(_GroundedDelay());
  }
}

void PlayableCharacter_Jumping::FrameStep() {
  if (!Input_Controller::usingKeyboard) return;
  const float yAxis = Input_Controller::yAxis;
  if (yAxis <= -0.5f) Duck();
  if (yAxis >= 0 && ducking) resetDuck = true;
  if (yAxis > 0) Jump();
}

void PlayableCharacter_Jumping::TriggerEntered(Collider& other) {
  if (other.object->layer == "Enemy" && jumping && body->velocity.y < 0) OnGrounded();
}

void PlayableCharacter_Jumping::TriggerStayed(Collider& other) {
  // Feet pass through one-way platforms, so only the rays can tell whether he stands on one.
  if (!grounded && other.object->layer == "Walkable" && !other.oneWay && body->velocity.y <= 0) OnGrounded();
}

void PlayableCharacter_Jumping::CheckSwipe(const std::string& dir) {
  if (dir == "down") Duck();
  if (dir != "down" && ducking) resetDuck = true;
  if (dir == "up") Jump();
}

void PlayableCharacter_Jumping::OnGrounded() {
  if (grounded) return;
  trailParticles->emission = false;
  landParticles->Emit(25);
  grounded = true;
  falling = false;
  Grounded.Raise();
}

void PlayableCharacter_Jumping::StartFalling() {
  if (!std::exchange(falling, true)) StartedFalling.Raise();
}

Routine PlayableCharacter_Jumping::_GroundedDelay() {
  grounded = false;
  if (body->velocity.y <= 0) co_await Seconds(0.1f);
  if (grounded) co_return;
  trailParticles->emission = true;
  LeftGround.Raise();
  if (body->velocity.y <= 0.5f && !grounded) StartFalling();
}

void PlayableCharacter_Jumping::Jump() {
  if (jumping || ducking || movementBlocked || !grounded) return;
  body->gravityScale = startGravityScale;
  body->type = BodyType::DYNAMIC;
  jumping = true;
  jumpParticles.Spawn({.at = Position()});
  // Downhill, or just before a landing, the fall would eat half the jump: every jump is as high as the next.
  body->velocity.y = 0;
  body->AddImpulse({0, jumpForce});
  Jumped.Raise();
  StartRoutine(_RestartJump());
}

Routine PlayableCharacter_Jumping::_RestartJump() {
  co_await Seconds(0.3f);
  co_await NextFrame();
  while (!grounded) {
    if (body->velocity.y < 0) StartFalling();
    co_await NextFrame();
  }
  falling = false;
  jumping = false;
}

void PlayableCharacter_Jumping::Duck() {
  if (ducking || jumping || movementBlocked || std::abs(Input_Controller::xAxis) > duckTreshold) return;
  const DuckingBox box = parentCol->object->name == "Papageno" ? kPapagenoDucked : kTaminoDucked;
  Ducked.Raise(*parentCol);
  resetDuck = false;
  ducking = true;
  parentCol->SetOffset(box.offset);
  parentCol->SetSize(box.size);
  running->movementSpeed /= 2;
  StartRoutine(_StopDucking());
}

Routine PlayableCharacter_Jumping::_StopDucking() {
  do {
    co_await NextFrame();
    if (!ducking) co_return;
  } while (!resetDuck || !HasHeadRoom());
  StandUp();
  FinishedDucking.Raise();
}

bool PlayableCharacter_Jumping::HasHeadRoom() const {
  const RayHit ceiling = Physics::Raycast(parentCol->Position().XY(), {0, 1}, 0.5f, {"Walkable"});
  return !ceiling || Contains(ceiling.collider->object->name, "OneWay");
}

void PlayableCharacter_Jumping::StandUp() {
  ducking = false;
  running->movementSpeed *= 2;
  parentCol->SetOffset(colStartOffset);
  parentCol->SetSize(colStartSize);
}

}  // namespace sirrel

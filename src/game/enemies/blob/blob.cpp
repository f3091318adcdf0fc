#include "game/enemies/blob/blob.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/enemies/blob/bite.h"
#include "game/enemies/senses.h"

namespace sirrel {
namespace {

constexpr float kArrivalDistance = 0.05f;
/// The least x of a normal that counts as a slope.
constexpr float kSlope = 0.05f;
/// How far ahead of its middle it feels for a ledge.
constexpr float kFeelAhead = 1;

/// Feels down from the middle of its body, which sits below its origin: a probe from the origin would fall short of
/// the ground ahead on a slope, and it would take the slope for a ledge.
RayHit GroundBelow(const Object& blob, Vec2 origin) {
  return Physics::Raycast(origin + blob.Get<Collider>()->Offset(), {0, -1}, 2, {"Walkable"});
}

}  // namespace

REGISTER(Enemy_SharptheethBlob)

void Enemy_SharptheethBlob::Enabled() {
  Creature::Enabled();
  blobAttack = GetInChildren<SharpteethBlob_Attack>();
  Listen(blobAttack->AttackInitiated, &Enemy_SharptheethBlob::Attack);
  Listen(blobAttack->BlobBit, &Creature::ResetAttack);
  Listen(GetInChildren<Enemy_GroundChecker>()->CameToLedge, [this] {
    // The checker also leaves the ground at a seam between two pieces of it, and when the blob turns round.
    if (xAxis != 0 && IsAtLedge()) LedgeMovement();
  });
}

Routine Enemy_SharptheethBlob::_Decide() {
  // Noticed through a hit before it has met the character, it would not know which way to go.
  if (noticedPlayer && playerTransform) {
    if (moveType == MoveType::RANDOM) {
      ResetMovement();
    } else if (moveType != MoveType::TOPLAYER) {
      StartMovingTowardsPlayer();
    }
  } else if (moveType == MoveType::NONE) {
    co_await IdlePause();
    bossBlob ? BossBlobMovement() : MoveToRandomX();
  } else if (moveType == MoveType::TOPLAYER ? bossBlob : (moveToX - Position().x) * xAxis <= kArrivalDistance) {
    // Past its mark counts as there: one carried over it by a shove, or by walking on through a cutscene, would go on
    // to the next ledge.
    ResetMovement();
  }
}

void Enemy_SharptheethBlob::StartMovingTowardsPlayer() {
  StartMoving(MoveType::TOPLAYER, playerTransform->Position().x);
}

void Enemy_SharptheethBlob::MoveToRandomX() {
  StartMoving(MoveType::RANDOM, startPos.x + Chance().Between(-maxX, maxX));
}

void Enemy_SharptheethBlob::BossBlobMovement() {
  StartMoving(MoveType::BOSS, Chance().Between(minPos->Position().x, maxPos->Position().x));
}

void Enemy_SharptheethBlob::StartMoving(MoveType type, float x) {
  // The character leaving its reach re-aims it, and a dying, stunned or biting blob would slide after him.
  if (IsDead() || stunned || attacking) return;
  moveType = type;
  moveToX = x;
  xAxis = Sign(x - Position().x);
  StartedMovement.Raise();
}

void Enemy_SharptheethBlob::ResetMovement() {
  moveType = MoveType::NONE;
  xAxis = 0;
  rb->freezeX = true;
  Creature::ResetMovement();
}

bool Enemy_SharptheethBlob::IsAtLedge() const {
  return !GroundBelow(*object, Position().XY() + Vec2{xAxis * kFeelAhead, 0});
}

RayHit Enemy_SharptheethBlob::KeepFooting() {
  RayHit ground = GroundBelow(*object, Position().XY());
  if (!ground && footing && !bossBlob && (ground = GroundBelow(*object, footing->XY()))) object->SetPosition(*footing);
  footing = ground ? std::optional(Position()) : std::nullopt;
  return ground;
}

void Enemy_SharptheethBlob::PhysicsStep() {
  const RayHit ground = KeepFooting();
  // The checker speaks only as it leaves the ground: one that set off toward a brink it already hangs over would fall.
  if (xAxis != 0 && ground && IsAtLedge()) LedgeMovement();
  rb->freezeX = xAxis == 0;
  const float speed = xAxis * movementSpeed;
  // Only while it walks: standing, the slope's way would give it no velocity at all, and it would hover where a shove
  // or a drop left it.
  if (ground && xAxis != 0 && std::abs(ground.normal.x) >= kSlope) {
    rb->velocity = Vec2{ground.normal.y, -ground.normal.x} * speed;
  } else {
    rb->velocity.x = speed;
  }
}

void Enemy_SharptheethBlob::FrameStep() {
  // Its death stops it, and it would turn left as it bursts.
  if (IsDead()) return;
  // It turns to the character for the wind-up only; a blob that stands faces left.
  if (attacking && playerTransform) {
    Face(Position().x <= playerTransform->Position().x);
  } else {
    Face(rb->velocity.x > 0);
  }
}

void Enemy_SharptheethBlob::TriggerEntered(Collider& other) {
  if (other.object->layer == "Enemy") ResetMovement();
  if (other.HasTag("PlayableCharacter") && !playerTransform) {
    // One that came after the character meets it here first, and halts before it makes up its mind.
    xAxis = 0;
    playerTransform = other.object;
  }
}

void Enemy_SharptheethBlob::TriggerExited(Collider& other) {
  // This is how it turns round once the character has jumped over it.
  if (other.HasTag("PlayableCharacter") && playerTransform) StartMovingTowardsPlayer();
}

void Enemy_SharptheethBlob::EnemyDeath() {
  // Its collider stays on, or it would sink through the ground.
  ResetMovement();
  OnEnemyDied();
}

void Enemy_SharptheethBlob::SpawnStardust() {
  if (!bossBlob) return Creature::SpawnStardust();
  Splash();
  Vanish();
}

}  // namespace sirrel

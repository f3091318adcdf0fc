#include "game/enemies/bat/bat.h"

#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"
#include "game/characters/projectiles/projectile.h"
#include "game/enemies/bat/bat_controllers.h"
#include "game/enemies/boss/boss_fight.h"
#include "game/game_state/hud/health_bar.h"

namespace sirrel {
namespace {

constexpr Vec2 kStingReach{25, 10};
/// A path bat's velocity while it climbs.
constexpr Vec2 kPathVelocity = Vec2{2.5f, 1.5f} * (100 * Time::kTick);

}  // namespace

REGISTER(Enemy_StingyBat)

void Enemy_StingyBat::Enabled() {
  Creature::Enabled();
  if (!bossBat) Bob();
  const Ref<AnimationController_Bat> batAnim = GetInChildren<AnimationController_Bat>();
  Listen(batAnim->FinishedAttack, &RangedCreature::FinishAttack);
  Listen(batAnim->ShouldThrowSting, &Enemy_StingyBat::ThrowSting);
  if (!path) return;
  Listen(BossFight_Level2_Behavior::BossFightEnded, &Enemy_StingyBat::DestroyMe);
  StartRoutine(_FlyPath());
}

void Enemy_StingyBat::Bob() {
  // Its first attack or stun stops this for good, and from then on it wanders instead.
  Tween().MoveBy({0, 0.5f, 0}, {.seconds = 0.5f, .ease = Ease::IN_OUT_QUAD, .loop = Loop::PING_PONG});
}

Routine Enemy_StingyBat::_Decide() {
  SetRotation();
  return RangedCreature::_Decide();
}

void Enemy_StingyBat::HoldStill() {
  if (attacking) SetRotation();
  RangedCreature::HoldStill();
}

void Enemy_StingyBat::SetRotation() {
  if (playerTransform) Face(Position().x <= playerTransform->Position().x);
}

void Enemy_StingyBat::MoveToRandomY() {
  const float y = startPos.y + Chance().Between(-maxY, maxY);
  const float x = startPos.x + Chance().Between(-maxX, maxX);
  Tween().MoveTo(Axes{.x = x, .y = y}, WanderOptions());
}

void Enemy_StingyBat::Attack() {
  if (std::exchange(attacking, true)) return;
  AttackInitiated.Raise();
  const Vec3 way = playerTransform->Position() - Position();
  // This drops a sting that a stun kept back, or the next throw moment would fling two.
  waitToFire = std::abs(way.x) < kStingReach.x && way.y <= 0 && way.y > -kStingReach.y;
  if (!waitToFire) ForgetPlayer();
}

void Enemy_StingyBat::ThrowSting() {
  if (!std::exchange(waitToFire, false) || !playerTransform) return;
  const Ref<Projectile> sting = spiderProjectile.Spawn({.at = stingCreationTransform->Position()})->Get<Projectile>();
  sting->whoFiredMe = object;
  sting->target = playerTransform;
  sting->damage = damage;
  sting->Get<Collider>()->SetEnabled(true);
  sting->Fire();
}

void Enemy_StingyBat::SpawnStardust() {
  if (Thinks()) Creature::SpawnStardust();
}

void Enemy_StingyBat::CollisionBegan(Collider& other) {
  if (other.HasTag("PlayableCharacter")) {
    hittingPlayer = true;
    // One beat of hits at a time: a touch renewed within the second would otherwise hurt twice as often.
    if (!hurting.IsRunning()) hurting = StartRoutine(_HurtWhileTouching());
  } else {
    // A swarm flies in front of the rock, and nothing but the character may hold it up.
    Physics::IgnoreCollision(*Get<Collider>(), other);
  }
}

void Enemy_StingyBat::CollisionEnded(Collider& other) {
  if (other.HasTag("PlayableCharacter")) hittingPlayer = false;
}

Routine Enemy_StingyBat::_HurtWhileTouching() {
  // Each hit comes before the question whether the touch goes on, so the second after it ends still costs one.
  while (true) {
    UI_HealthBar::TakeDamage(10);
    if (!hittingPlayer) co_return;
    co_await Seconds(1);
  }
}

Routine Enemy_StingyBat::_FlyPath() {
  // It climbs (1), flies level (0) or dives (-1). Each frame it draws a whim from 0 to 5: a 5 turns it round 2 s later,
  // a 0 holds it level until that turn, and leaving its band turns it at once. It looks for the line past the camera
  // only when it sets out and after each turn.
  const float middle = Position().y;
  float climb = 1;
  float resumed = climb;
  std::optional<double> turnAt;
  const auto beyondTheLine = [this] {
    return Camera::Main() && Position().x >= Camera::Main()->Position().x + pathMaxX;
  };
  const auto turn = [&] {
    climb = resumed = -(climb != 0 ? climb : resumed);
    return beyondTheLine();
  };
  bool gone = beyondTheLine();
  while (!gone) {
    if (turnAt && Time::HasReached(*turnAt)) {
      turnAt.reset();
      gone = turn();
    }
    const int whim = Chance().Below(0, 6);
    if (whim == 5 && !turnAt) turnAt = Time::Now() + 2;
    if (whim == 0) climb = 0;
    const float height = Position().y - middle;
    if (!gone && std::abs(height) > pathMaxY && (climb != 0 ? climb : resumed) == Sign(height)) gone = turn();
    rb->velocity = kPathVelocity * Vec2{1, climb};
    co_await NextFrame();
  }
  object->Destroy();
}

}  // namespace sirrel

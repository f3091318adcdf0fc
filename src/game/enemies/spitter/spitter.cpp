/*
 * Carries one spit from decision to rock. Enemy_SpittingMartyr asks SpittingMartyr_Attack, which
 * keeps the target and damage and raises MartyrInitializedAttack for the animation. The
 * animation's ShouldFireProjectile then makes FireProjectile spawn and throw the rock, and its
 * MartyrFinishedAttack resets the enemy's attack.
 */
#include "game/enemies/spitter/spitter.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/enemies/projectiles/spit_rock.h"
#include "game/enemies/spitter/spitter_controllers.h"

namespace sirrel {
namespace {

/// In x and in y.
constexpr float kMaxDistance = 15;

}  // namespace

REGISTER(Enemy_SpittingMartyr)
REGISTER(SpittingMartyr_Attack)

void Enemy_SpittingMartyr::Enabled() {
  Creature::Enabled();
  attacker = GetInChildren<SpittingMartyr_Attack>();
  Listen(GetInChildren<AnimationController_SpittinMartyr>()->MartyrFinishedAttack, &Creature::ResetAttack);
}

void Enemy_SpittingMartyr::MoveToRandomX() {
  // Measured from startPos and not from the current position, so successive walks do not add up:
  // with a start of 10 and a maxX of 3, targets lie between 7 and 13.
  const float targetX = startPos.x + Chance().Between(-maxX, maxX);
  // Its height is left to its body, which follows the ground.
  Tween().Value(
      Position().x, targetX, [this](float x) { object->SetPosition(Position().WithX(x)); }, WanderOptions());
  StartedMovement.Raise();
  ChangeRotation(targetX);
}

// A refusal for range leaves attacking false, as no clip has been started that could end the
// attack.
void Enemy_SpittingMartyr::Attack() { attacking = attacker->Attack(playerTransform, damage); }

void Enemy_SpittingMartyr::TriggerEntered(Collider& other) {
  if (other.object->layer == "Enemy") ResetMovement();
  if (other.HasTag("PlayableCharacter") && !playerTransform) playerTransform = other.object;
}

// Its collider stays on, or it would sink through the ground.
void Enemy_SpittingMartyr::EnemyDeath() { OnEnemyDied(); }

void SpittingMartyr_Attack::Enabled() {
  const auto martyrAnim = object->Parent()->GetInChildren<AnimationController_SpittinMartyr>();
  Listen(martyrAnim->ShouldFireProjectile, &SpittingMartyr_Attack::FireProjectile);
}

bool SpittingMartyr_Attack::Attack(const Ref<Object>& ply, float damage) {
  const Vec3 way = ply->Position() - Position();
  // Each axis is tested alone, so the reach is a square: 14 across and 14 up passes, though that
  // is nearly 20 away, while exactly 15 on either axis fails.
  if (std::abs(way.x) >= kMaxDistance || std::abs(way.y) >= kMaxDistance) return false;
  target = ply;
  rockDamage = damage;
  MartyrInitializedAttack.Raise();
  return true;
}

void SpittingMartyr_Attack::FireProjectile() {
  // One rock for each spit, however often the clip reaches its fire moment.
  const Ref<Object> aim = std::exchange(target, nullptr);
  if (!aim) return;
  shootParticles->Play();
  const Ref<Object> copy = projectile.Spawn({.at = instantiateTrans->Position()});
  Tween(copy).ScaleFrom(Vec3{0}, {.seconds = 0.6f});
  const Ref<Projectile_MartyrSpit> rock = copy->Get<Projectile_MartyrSpit>();
  rock->target = aim;
  rock->damage = rockDamage;
  rock->Get<Collider>()->SetEnabled(true);
  rock->Throw();
  MartyrAttacked.Raise();
}

}  // namespace sirrel

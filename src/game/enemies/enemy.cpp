#include "game/enemies/enemy.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/enemies/stun_marker.h"

namespace sirrel {
namespace {

constexpr float kForgetSeconds = 5;
constexpr float kFlashSeconds = 0.1f;

}  // namespace

void Enemy::Woken() { stunScript = GetInChildren<WorldObject_Stunned>(); }

void Enemy::HandleDisable() {}

void Enemy::NoticePlayer(const Ref<Object>& ply) {
  noticedPlayer = true;
  playerTransform = ply;
  _forgettingPlayerHandle.Kill();
}

void Enemy::TryToForgetPlayer() {
  _forgettingPlayerHandle.Kill();
  _forgettingPlayerHandle = StartRoutine(After(kForgetSeconds, [this] { ForgetPlayer(); }));
}

void Enemy::ForgetPlayer() {
  noticedPlayer = false;
  EnemyForgotPlayer.Raise();
}

void Enemy::TakeDamage(float dmg) {
  if (IsDead()) return;
  health -= dmg;
  if (spriteAnimation) StartRoutine(_Flash());
  if (IsDead()) EnemyDeath();
  DamageTaken.Raise(dmg);
}

Routine Enemy::_Flash() {
  spriteAnimation->shader = Shader::FLAT;
  spriteAnimation->materialColor = kWhite;
  co_await Seconds(kFlashSeconds);
  spriteAnimation->shader = Shader::NORMAL;
  spriteAnimation->materialColor = kWhite;
}

void Enemy::BecomeStunned() { StartRoutine(_Stun(Chance().Between(1, 3))); }

Routine Enemy::_Stun(float seconds) {
  stunned = true;
  if (stunScript) stunScript->StartStun();
  co_await Seconds(seconds);
  if (stunScript) stunScript->EndStun();
  stunned = false;
}

void Enemy::EnemyDeath() {
  if (const Ref<Collider> collider = Get<Collider>()) collider->SetEnabled(false);
  OnEnemyDied();
}

Routine Enemy::_SpawnStardust() {
  if (stardustID >= 0) stardustObject.Spawn({.at = Position()});
  co_await Seconds(0.05f);
  object->Destroy();
  object->SetActive(false);
}

}  // namespace sirrel

/*
 * Keeps an enemy's health, stun and notice of the character, and reports changes through events. A
 * hit runs through TakeDamage, which flashes the sprite and, at zero health, calls EnemyDeath.
 * That turns the collider off and raises EnemyDied; the splash, stardust and removal belong to
 * _SpawnStardust, a routine that has to be started separately.
 */
#include "game/enemies/enemy.h"

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/physics/physics.h"
#include "game/characters/camera/camera_earthquake.h"
#include "game/characters/pickups/stardust.h"
#include "game/characters/playable_character.h"
#include "game/enemies/stun_marker.h"
#include "game/game_state/hud/stains.h"

namespace sirrel {
namespace {

constexpr float kForgetSeconds = 5;
constexpr float kFlashSeconds = 0.1f;

}  // namespace

void Enemy::Woken() {
  stunScript = GetInChildren<WorldObject_Stunned>();
  Subscribe(PlayableCharacter::PlayableInstanceSet, &Enemy::SetPlayable);
}

// Disabled is final and ends up here, so an override must call this version too, or the static
// event keeps its handler.
void Enemy::HandleDisable() { Unsubscribe(PlayableCharacter::PlayableInstanceSet, &Enemy::SetPlayable); }

void Enemy::SetPlayable(PlayableCharacter& pc) {
  playerTransform = pc.object;
  // The Ladies fly through every enemy but the bats of a stream.
  const Ref<Collider> own = Get<Collider>();
  if (own && Contains(pc.object->name, "Ladies") && !Contains(object->name, "Path")) {
    Physics::IgnoreCollision(*own, *pc.Get<Collider>());
  }
}

void Enemy::NoticePlayer(const Ref<Object>& ply) {
  noticedPlayer = true;
  playerTransform = ply;
  _forgettingPlayerHandle.Kill();
}

void Enemy::TryToForgetPlayer() {
  // The old countdown goes first, so leaving twice gives one full wait from the last time and not
  // two side by side.
  _forgettingPlayerHandle.Kill();
  _forgettingPlayerHandle = StartRoutine(After(kForgetSeconds, [this] { ForgetPlayer(); }));
}

void Enemy::ForgetPlayer() {
  // playerTransform stays set, so it is noticedPlayer that tells whether the character is still
  // noticed.
  noticedPlayer = false;
  EnemyForgotPlayer.Raise();
}

void Enemy::TakeDamage(float dmg) {
  if (IsDead()) return;
  health -= dmg;
  if (spriteAnimation) StartRoutine(_Flash());
  // With 1 health, a hit of 1 leaves 0: EnemyDied is raised first, DamageTaken second, and a
  // further hit returns at the top.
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
  // Set before the marker starts and cleared after it ends, so both marker calls still find the
  // enemy stunned.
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
  Splash();
  // Pieces that all shared the id -1 would each count until a torch saved one, and no level's total would be exact.
  if (stardustID >= 0) DropStardust();
  co_await Seconds(0.05f);
  Vanish();
}

void Enemy::Splash() {
  UI_StainController::CreateStains();
  Camera_Earthquake::InitiateEarthquake(Vec3{0.1f}, 0.1f);
}

void Enemy::DropStardust() {
  const auto prepare = [this](Object& copy) {
    const Ref<Collectable_Stardust> stardust = copy.Get<Collectable_Stardust>();
    stardust->player = playerTransform;
    stardust->stardustID = stardustID;
  };
  const Ref<Object> drop = stardustObject.Spawn({.at = Position(), .prepare = prepare});
  drop->SetActive(true);
  // It appears inside the enemy, which would squeeze it out in any direction.
  if (const Ref<Collider> own = Get<Collider>()) Physics::IgnoreCollision(*own, *drop->Get<Collider>());
}

void Enemy::Vanish() {
  object->Destroy();
  object->SetActive(false);
}

}  // namespace sirrel

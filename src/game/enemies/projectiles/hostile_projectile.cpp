/*
 * Carries a hostile shot from firing to removal. OnProjectileShot points it along its way and may
 * schedule a fall, and TriggerEntered decides what ends it. Shots that explode go through
 * FireballHit, which stops them and waits for their effects; the others are destroyed at once.
 * Both paths set spent, so a shot ends only once.
 */
#include "game/enemies/projectiles/hostile_projectile.h"

#include "engine/audio/sound_source.h"
#include "engine/core/strings.h"
#include "engine/physics/physics.h"
#include "game/game_state/hud/health_bar.h"
#include "game/world/fade_away.h"

namespace sirrel {

REGISTER(Projectile_Enemy)
REGISTER(Projectile_SpiderWeb)
REGISTER(Projectile_BatSting)

bool IsSolidGround(const Object& object) { return object.layer == "Walkable" && !Contains(object.name, "OneWay"); }

bool Projectile_Enemy::Explodes() const {
  return Contains(object->name, "Fireball") || Contains(object->name, "SpiderWeb") || Contains(object->name, "Sting");
}

void Projectile_Enemy::OnProjectileShot() {
  Projectile::OnProjectileShot();
  shot = true;
  if (!shouldRotate && movementVector != Vec2{}) object->SetWorldRotation(Along(movementVector));
  if (shouldFallMidAir) StartRoutine(After(fallAfterTime, [this] { Fall(); }));
}

void Projectile_Enemy::Fall() {
  // A shot that has burst lets go of its body, and falls all the same: with its collider off, it only sinks away.
  if (!rb) rb = Get<Body>();
  if (!rb) return;
  rb->type = BodyType::DYNAMIC;
  rb->gravityScale = 1;
  controlledByRB = true;
}

void Projectile_Enemy::PhysicsStep() {
  Projectile::PhysicsStep();
  // At the default 50 this is 4000 degrees a second, or 80 in a step of 0.02 seconds.
  if (shot && shouldRotate) object->TurnBy({0, 0, -80 * rotationSpeed * Time::Delta()});
}

void Projectile_Enemy::TriggerEntered(Collider& col) {
  // Two contacts can begin in one step, and only the first counts.
  if (spent) return;
  const bool hurts = col.HasTag("PlayableCharacter");
  if (hurts) UI_HealthBar::TakeDamage(damage);
  if (Explodes()) {
    // Returning before spent is set lets the shot fly on, through one-way ground for instance, or
    // out of a FireShooter that it touches.
    if (!hurts && (!IsSolidGround(*col.object) || Contains(col.object->name, "FireShooter"))) return;
    PlayProjectileHitEffect(col.object->tag);
    FireballHit();
  } else if (hurts || IsSolidGround(*col.object) || col.HasTag("ProjectileDestroyer")) {
    spent = true;
    DestroyMe();
  }
}

void Projectile_Enemy::FireballHit() {
  // The flag is set here and not by the caller, since FireballHit is public and may come without a
  // contact.
  if (std::exchange(spent, true)) return;
  if (rb) rb->velocity = {};
  rb = nullptr;
  if (fireExplosion && !fireExplosion->object->IsActiveSelf()) {
    fireExplosion->object->SetParent(nullptr);
    fireExplosion->object->SetActive(true);
    WorldObject_FadeAway::FadeAfter(*fireExplosion->object, 2.5f);
  }
  if (const Ref<Particles> trail = Get<Particles>()) trail->Stop(Reach::ALONE);
  Get<Collider>()->SetEnabled(false);
  StartRoutine(_WaitToDestroy());
}

Routine Projectile_Enemy::_WaitToDestroy() {
  // A looping effect would never finish, so it is not waited for.
  const Ref<Particles> particles = GetInChildren<Particles>();
  while (particles && particles->IsPlaying() && !particles->loop) co_await NextFrame();
  while (audioSource && audioSource->IsPlaying()) co_await NextFrame();
  DestroyMe();
}

}  // namespace sirrel

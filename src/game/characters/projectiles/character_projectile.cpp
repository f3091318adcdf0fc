/*
 * Takes a player's shot from launch to removal. Being fired starts a timer, after which the shot
 * loses its sideways speed and drops. The first contact with an enemy or with ground that stops
 * shots switches off the collider and calls `OnProjectileHit`, which halts the body, leaves the
 * particles behind and waits for the sound before the object goes. Subclasses change the ending by
 * overriding that hook.
 */
#include "game/characters/projectiles/character_projectile.h"

#include "engine/audio/sound_source.h"
#include "engine/core/strings.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/physics.h"
#include "game/enemies/enemy.h"
#include "game/world/fade_away.h"

namespace sirrel {
namespace {

bool StopsShots(const Object& ground) {
  return ground.layer == "Walkable" && !Contains(ground.name, "OneWay") && !Contains(ground.name, "Lift");
}

void LeaveBehind(const Particles& particles) {
  particles.object->SetParent(nullptr);
  WorldObject_FadeAway::FadeAfter(*particles.object, 0.5f);
}

}  // namespace

REGISTER(Projectile_PlayableCharacter)

void Projectile_PlayableCharacter::EnableStep() {
  Projectile::EnableStep();
  sr = Get<Sprite>();
  Listen(ProjectileShot, &Projectile_PlayableCharacter::StartProjectileTimer);
}

void Projectile_PlayableCharacter::TriggerEntered(Collider& col) {
  // Two contacts can begin in one step, and only the first counts.
  if (!Get<Collider>()->IsEnabled()) return;
  // An object on the enemy layer that is tagged as a projectile fails both tests, so the shot
  // flies on through it.
  if (col.object->layer == "Enemy" && !col.HasTag("Projectile")) {
    Strike(*col.object);
  } else if (!StopsShots(*col.object)) {
    return;
  }
  DisableCollider();
  OnProjectileHit();
}

void Projectile_PlayableCharacter::Strike(Object& struck) {
  hitEnemy = struck.Get<Enemy>();
  PlayProjectileHitEffect(struck.tag);
  if (hitEnemy) {
    // Set before the damage, so that it is in place when `TakeDamage` runs.
    if (whoFiredMe) hitEnemy->playerTransform = whoFiredMe;
    hitEnemy->TakeDamage(damage);
  }
  // From now on the shot moves with what it struck.
  object->SetParent(struck);
}

bool Projectile_PlayableCharacter::GlanceOff(const Collider& col) {
  if (!Get<Collider>()->IsEnabled()) return false;
  PlayProjectileHitEffect(col.object->tag);
  DisableCollider();
  OnProjectileHit();
  return true;
}

void Projectile_PlayableCharacter::DisableCollider() { Get<Collider>()->SetEnabled(false); }

Routine Projectile_PlayableCharacter::_StartFalling() {
  constexpr float kStep = 0.01f;
  // Counts waits, not time passed. A `maxTimer` of 1 takes about 100 waits, and at one per frame
  // and 60 frames a second that is some 1.7 seconds.
  for (float timer = 0; timer < maxTimer; timer += kStep) {
    if (!rb) co_return;
    co_await Seconds(kStep);
  }
  // Stops `PhysicsStep` from resetting the velocity, which would undo the tweens below.
  shouldFall = true;
  if (!rb) co_return;
  const auto steer = [this](float Vec2::*axis) {
    return [this, axis](float value) {
      if (rb) rb->velocity.*axis = value;
    };
  };
  // The fall reaches full `speed` in half a second while the sideways motion fades over 2.5, so
  // the path bends down in a curve.
  Tween().Value(rb->velocity.x, 0, steer(&Vec2::x), {.seconds = 2.5f, .name = "xMover"});
  Tween().Value(rb->velocity.y, -speed, steer(&Vec2::y), {.seconds = 0.5f, .name = "yMover"});
}

void Projectile_PlayableCharacter::Halt() {
  Tween().Stop("xMover");
  Tween().Stop("yMover");
  if (rb) rb->velocity = {};
  // Null tells `PhysicsStep` and a timer still running in `_StartFalling` to leave the shot alone.
  rb = nullptr;
}

void Projectile_PlayableCharacter::OnProjectileHit() {
  Halt();
  OnHitParticles();
  if (!std::exchange(removalStarted, true)) StartRoutine(_WaitToDestroy());
}

void Projectile_PlayableCharacter::OnHitParticles() {
  if (trailParticles) {
    trailParticles->color = kClear;
    LeaveBehind(*trailParticles);
  }
  if (explosionParticles) {
    LeaveBehind(*explosionParticles);
    explosionParticles->Play();
  }
}

Routine Projectile_PlayableCharacter::_WaitToDestroy() {
  while (audioSource && audioSource->IsPlaying()) {
    // If the struck enemy has no health left, the shot fades and goes without waiting for the
    // sound to end.
    if (hitEnemy && hitEnemy->health <= 0) FadeAway();
    co_await NextFrame();
  }
  const Ref<Particles> own = Get<Particles>();
  while (own && own->IsPlaying()) co_await NextFrame();
  DestroyProjectile();
}

void Projectile_PlayableCharacter::FadeAway() {
  // `_WaitToDestroy` calls this every frame, and restarting the fade each time would keep it from
  // ending.
  if (Tween().IsRunning("fade")) return;
  const auto changeAlpha = [this](float value) {
    if (sr) sr->color.a = value;
  };
  Tween().Value(1, 0, changeAlpha, {.seconds = 0.25f, .name = "fade", .done = [this] { DestroyProjectile(); }});
}

}  // namespace sirrel

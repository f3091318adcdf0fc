#include "game/enemies/turret.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/enemies/projectiles/hostile_projectile.h"

namespace sirrel {
namespace {

constexpr float kShotSeconds = 0.6f;
constexpr float kLeastRest = 0.4f;
constexpr Vec3 kSwell{0.2f};

}  // namespace

REGISTER(Fireball_Shooter)
REGISTER(Fireshooter_Tracker)

void Fireball_Shooter::Woken() {
  explosionSound = Get<SoundSource>();
  restScale = object->LocalScale();
}

void Fireball_Shooter::TriggerEntered(Collider& other) {
  if (!other.HasTag("PlayableCharacter") || !activateOnTrigger) return;
  if (!target && trackTarget) target = other.object;
  targetInsideTrigger = true;
  if (wheel) wheel->StartConstantRotation(1);
  if (!_shooting.IsRunning()) _shooting = StartRoutine(_ShootLoop());
}

void Fireball_Shooter::TriggerExited(Collider& other) {
  if (!other.HasTag("PlayableCharacter")) return;
  if (wheel) wheel->StopConstantRotation();
  targetInsideTrigger = false;
  _shooting.Kill();
}

void Fireball_Shooter::PhysicsStep() {
  if (!canRotate || !targetInsideTrigger || shooting || !target) return;
  const Rotation wanted = Rotation::AboutZ(Heading((target->Position() - Position()).XY()) - 180);
  object->SetWorldRotation(Slerp(object->WorldRotation(), wanted, 8 * Time::Delta()));
}

Routine Fireball_Shooter::_ShootLoop() {
  while (true) {
    // A routine of its own, so that a shot under way outlasts this loop.
    FireOneProjectile();
    co_await Seconds(std::max(delay, kShotSeconds) + kLeastRest);
  }
}

Routine Fireball_Shooter::_Shoot() {
  shooting = true;
  const Ref<Projectile_Enemy> shot = Load();
  // Swelling in increments would drift when shots overlap and replace each other's tweens.
  Tween().ScaleTo(restScale + kSwell, {.seconds = 0.2f, .ease = Ease::OUT_BOUNCE});
  co_await Seconds(0.1f);
  if (shot) shot->Fire();
  Flash();
  co_await Seconds(0.1f);
  if (explosionSound) {
    Tween().Value(explosionSound->volume, 0, [this](float volume) { ExplosionSound(volume); },
                  {.seconds = 0.3f, .ease = Ease::LINEAR});
  }
  Tween().ScaleTo(restScale, {.seconds = 0.4f, .ease = Ease::OUT_QUAD});
  co_await Seconds(0.4f);
  shooting = false;
}

Ref<Projectile_Enemy> Fireball_Shooter::Load() {
  const Vec3 mouth = whereToSpawnFire ? whereToSpawnFire->Position() : Position();
  const Ref<Object> parent = object->Parent();
  // Turned with the turret as it is placed, or every turret that a level turns would still fire to the left.
  const Vec2 ahead = parent ? (parent->WorldRotation() * Vec3{direction, 0}).XY() : direction;
  const Ref<Object> aim = trackTarget ? target : nullptr;
  // Facing its way from the start, or it would point down, as its picture is drawn, in the mouth for the tenth of a
  // second before it flies.
  const Rotation rotation = Projectile::Along(aim ? (aim->Position() - mouth).XY() : ahead);

  const Ref<Projectile_Enemy> shot = fireball.Spawn({.at = mouth, .rotation = rotation})->Get<Projectile_Enemy>();
  shot->damage = 15;
  shot->speed = projectileSpeed;
  shot->whoFiredMe = object;
  shot->target = aim;
  shot->shouldFallMidAir = false;
  if (!aim) shot->movementVector = ahead * projectileSpeed;
  return shot;
}

void Fireball_Shooter::Flash() {
  if (ember) {
    ember->SetLocalScale(Vec3{0});
    Tween(ember).Stop();
    Tween(ember).ScaleTo(Vec3{1}, {.seconds = std::max(delay, kShotSeconds), .ease = Ease::IN_QUAD});
  }
  if (!explosionParticles) return;
  explosionParticles->Play();
  explosionSound->volume = 0.5f;
  explosionSound->pitch = Chance().Between(0.8f, 1.2f);
  explosionSound->Play();
}

}  // namespace sirrel

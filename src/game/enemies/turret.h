#pragma once

#include "engine/audio/sound_source.h"
#include "engine/particles/particles.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"
#include "game/world/lever/rotate.h"

namespace sirrel {

class Projectile_Enemy;

/// A stone head that spits fireballs, to a steady beat, while the character is in its zone. Its art points along -x.
class Fireball_Shooter : public Behaviour {
 public:
  /// Aims each fireball at `target`. Otherwise they fly along `direction`, which is in the parent's space.
  bool trackTarget = false;
  Vec2 direction{-1, 0};
  Template fireball;
  /// A fireball leaves every `delay` + 0.4 seconds, but at most one a second.
  float delay = 2;
  bool activateOnTrigger = true;
  float projectileSpeed = 5;
  Ref<Object> whereToSpawnFire;
  /// The flash at its mouth. Without one it is silent, too.
  Ref<Particles> explosionParticles;
  /// If empty while tracking, the character that enters the zone.
  Ref<Object> target;
  /// Turns toward the target between shots.
  bool canRotate = false;
  /// Spins while the character is in the zone.
  Ref<WorldObject_Rotate> wheel;
  /// Is spent by each shot and swells again until the next, which shows the beat.
  Ref<Object> ember;
  SETTINGS(trackTarget, direction, fireball, delay, activateOnTrigger, projectileSpeed, whereToSpawnFire,
           explosionParticles, target, canRotate, wheel, ember)

  /// One shot, wherever the character is.
  void FireOneProjectile() { StartRoutine(_Shoot()); }

  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;

 private:
  void Woken() override;
  void PhysicsStep() override;
  Routine _ShootLoop();
  Routine _Shoot();
  Ref<Projectile_Enemy> Load();
  void Flash();
  void ExplosionSound(float volume) { explosionSound->volume = volume; }

  Ref<SoundSource> explosionSound;
  Vec3 restScale;
  RoutineHandle _shooting;
  bool targetInsideTrigger = false;
  bool shooting = false;
};

/// A zone that drives the turret below it, and keeps its shape while the turret turns and swells.
class Fireshooter_Tracker : public Behaviour {
  void Woken() override { shooter = GetInChildren<Fireball_Shooter>(); }
  void TriggerEntered(Collider& other) override { shooter->TriggerEntered(other); }
  void TriggerExited(Collider& other) override { shooter->TriggerExited(other); }

  Ref<Fireball_Shooter> shooter;
};

}  // namespace sirrel

#pragma once

#include "engine/particles/particles.h"
#include "game/characters/projectiles/projectile.h"

namespace sirrel {

class Enemy;
class Sprite;

/// A shot of the player's: it hurts enemies, stops at the ground, and drops once it has flown far. As it stands, it is
/// Tamino's arrow.
class Projectile_PlayableCharacter : public Projectile {
 public:
  /// How long it flies straight, in hundreds of frames.
  float maxTimer = 1;
  /// Children, which stay behind at a hit.
  Ref<Particles> trailParticles;
  Ref<Particles> explosionParticles;
  SETTINGS(maxTimer, trailParticles, explosionParticles)

 protected:
  void EnableStep() override;
  void TriggerEntered(Collider& col) override;
  virtual void OnProjectileHit();

  /// Ends its flight at something that it cannot hurt. False if it had already struck something.
  bool GlanceOff(const Collider& col);
  void DisableCollider();
  void StartProjectileTimer() { StartRoutine(_StartFalling()); }
  /// Stops its body and lets go of it.
  void Halt();
  void OnHitParticles();
  /// Removes it once its hit sound and its own particles are over.
  Routine _WaitToDestroy();
  void DestroyProjectile() { object->Destroy(); }

  Ref<Sprite> sr;
  Ref<Enemy> hitEnemy;
  bool removalStarted = false;

 private:
  Routine _StartFalling();
  void Strike(Object& struck);
  void FadeAway();
};

}  // namespace sirrel

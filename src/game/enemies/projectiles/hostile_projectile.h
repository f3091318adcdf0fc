#pragma once

#include "engine/particles/particles.h"
#include "game/characters/projectiles/projectile.h"

namespace sirrel {

/// A shot that costs the character one unit of health. If its name contains "Fireball", "SpiderWeb" or "Sting" it
/// bursts where it hits; any other just vanishes.
class Projectile_Enemy : public Projectile {
 public:
  bool shouldFallMidAir = false;
  float fallAfterTime = 1;
  /// While `shouldRotate`, it spins clockwise by 80 times this many degrees a second.
  float rotationSpeed = 50;
  /// On an inactive child, which stays behind at the burst.
  Ref<Particles> fireExplosion;
  SETTINGS(shouldFallMidAir, fallAfterTime, rotationSpeed, fireExplosion)

  /// The burst.
  void FireballHit();

 protected:
  void OnProjectileShot() override;
  void PhysicsStep() override;
  void TriggerEntered(Collider& col) override;

 private:
  bool Explodes() const;
  void Fall();
  Routine _WaitToDestroy();

  bool shot = false;
  bool spent = false;
};

/// The spider's ball of web.
class Projectile_SpiderWeb : public Projectile_Enemy {};

/// The bat's sting.
class Projectile_BatSting : public Projectile_Enemy {};

/// Whether a hostile shot ends at this object: ground that cannot be jumped through.
bool IsSolidGround(const Object& object);

}  // namespace sirrel

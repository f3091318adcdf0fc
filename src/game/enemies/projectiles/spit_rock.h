#pragma once

#include "engine/particles/particles.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"

namespace sirrel {

/// The spitter's rock. It is lobbed, and comes down a second later where its target stood.
class Projectile_MartyrSpit : public Behaviour {
 public:
  /// It bursts into five of these.
  Template rockPiece;
  /// On an inactive child, which stays behind at the burst.
  Ref<Particles> impactExplosion;
  SETTINGS(rockPiece, impactExplosion)

  // Set by whoever throws it.
  float damage = 0;
  Ref<Object> target;

  void Throw();
  void DestroyMe() { object->Destroy(); }

 private:
  void TriggerEntered(Collider& col) override;
  void BecameVisible() override { wasVisible = true; }
  void BecameInvisible() override { DestroyMe(); }
  void RockExplosion();

  bool wasVisible = false;
  bool burst = false;
};

}  // namespace sirrel

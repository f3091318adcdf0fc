#pragma once

#include "engine/particles/particles.h"
#include "game/enemies/creature.h"

namespace sirrel {

class SpittingMartyr_Attack;

/// The spitter: it patrols until it notices the character, then stands its ground and lobs rocks, facing the way it
/// last walked.
class Enemy_SpittingMartyr : public RangedCreature {
 public:
  /// How far it patrols to either side. It does not look where it steps.
  float maxX = 0;
  SETTINGS(maxX)

  void EnemyDeath() override;

 private:
  void Enabled() override;
  void TriggerEntered(Collider& other) override;
  void Attack() override;
  void Wander() override { MoveToRandomX(); }
  void MoveToRandomX();

  Ref<SpittingMartyr_Attack> attacker;
};

/// The spitter's mouth, from which a rock leaves at the attack clip's fire moment.
class SpittingMartyr_Attack : public Behaviour {
 public:
  Template projectile;
  Ref<Object> instantiateTrans;
  Ref<Particles> shootParticles;
  SETTINGS(projectile, instantiateTrans, shootParticles)

  Event<> MartyrInitializedAttack;
  /// The rock has left.
  Event<> MartyrAttacked;

  /// Begins a spit at `ply`; false if that is out of range.
  bool Attack(const Ref<Object>& ply, float damage);

 private:
  void Enabled() override;
  void FireProjectile();

  Ref<Object> target;
  float rockDamage = 0;
};

}  // namespace sirrel

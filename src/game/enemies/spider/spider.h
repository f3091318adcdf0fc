#pragma once

#include "engine/particles/particles.h"
#include "game/enemies/creature.h"

namespace sirrel {

/// The spider: it rides up and down its thread until it notices the character, then spins balls of web and throws them.
class Enemy_Spider : public RangedCreature {
 public:
  /// How far it strays up and down.
  float maxY = 0;
  Template spiderProjectile;
  Ref<Object> createBallTransform;
  Ref<Particles> throwParticles;
  SETTINGS(maxY, spiderProjectile, createBallTransform, throwParticles)

  void BecomeStunned() override;

 private:
  void Enabled() override;
  void Attack() override;
  void Wander() override { MoveToRandomY(); }
  void MoveToRandomY();
  void ThrowWeb();

  /// The one that it is spinning; a stun leaves it hanging, and the next attack spins another beside it.
  Ref<Object> ball;
};

/// Stretches its object's sprite, which is a unit long, from the spider up to a point that stays where it is.
class Spider_Thread : public Behaviour {
 public:
  /// At the start.
  float length = 1;
  SETTINGS(length)

 private:
  void Woken() override { anchorY = Position().y + length; }
  void LateStep() override;

  float anchorY = 0;
};

}  // namespace sirrel

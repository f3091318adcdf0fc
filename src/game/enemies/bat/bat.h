#pragma once

#include "game/enemies/creature.h"

namespace sirrel {

/// The bat, which hurts by touch. An ordinary one hovers, and flings stings at a character below it.
class Enemy_StingyBat : public RangedCreature {
 public:
  /// It does nothing by itself; an arena's spawner moves it.
  bool bossBat = false;
  /// It crosses the screen from left to right, within `pathMaxY` of its first height, until it is `pathMaxX` ahead of
  /// the camera.
  bool path = false;
  float pathMaxX = 20;
  float pathMaxY = 1;
  /// How far an ordinary one strays.
  float maxX = 0;
  float maxY = 0;
  /// The sting, and where it appears.
  Template spiderProjectile;
  Ref<Object> stingCreationTransform;
  SETTINGS(bossBat, path, pathMaxX, pathMaxY, maxX, maxY, spiderProjectile, stingCreationTransform)

  void DestroyMe() { TakeDamage(1); }

 private:
  void Enabled() override;
  void CollisionBegan(Collider& other) override;
  void CollisionEnded(Collider& other) override;
  void Attack() override;
  void SpawnStardust() override;
  Routine _Decide() override;
  void HoldStill() override;
  bool Thinks() const override { return !path && !bossBat; }
  void Wander() override { MoveToRandomY(); }

  void Bob();
  void MoveToRandomY();
  void SetRotation();
  void ThrowSting();
  Routine _HurtWhileTouching();
  Routine _FlyPath();

  RoutineHandle hurting;
  bool hittingPlayer = false;
  /// The attack under way has its target in reach.
  bool waitToFire = false;
};

}  // namespace sirrel

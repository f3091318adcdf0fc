#pragma once

#include "engine/physics/physics.h"
#include "game/enemies/creature.h"

namespace sirrel {

class SharpteethBlob_Attack;

/// The blob: it patrols, walks at the character once it has noticed it, and never steps off a ledge. Its bite is the
/// `SharpteethBlob_Attack` below it.
class Enemy_SharptheethBlob : public Creature {
 public:
  enum class MoveType { NONE, RANDOM, TOPLAYER, BOSS };

  /// An arena's blob roams between `minPos` and `maxPos`, and drops nothing.
  bool bossBlob = false;
  Ref<Object> minPos;
  Ref<Object> maxPos;
  /// How far any other patrols to either side.
  float maxX = 0;
  SETTINGS(bossBlob, minPos, maxPos, maxX)

  using Creature::ResetMovement;
  void ResetMovement() override;
  void EnemyDeath() override;

 private:
  void Enabled() override;
  void PhysicsStep() override;
  void FrameStep() override;
  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;
  void Attack() override { attacking = true; }
  void SpawnStardust() override;
  Routine _Decide() override;
  void HoldStill() override { ResetMovement(); }

  void StartMovingTowardsPlayer();
  void MoveToRandomX();
  void BossBlobMovement();
  void StartMoving(MoveType type, float x);
  void LedgeMovement() { ResetMovement(true); }
  /// No ground a step ahead. A wall does not stop it: it walks on against one.
  bool IsAtLedge() const;
  /// The ground beneath it. Shoved over a brink, it clings on, so that its stardust cannot be lost.
  RayHit KeepFooting();

  Ref<SharpteethBlob_Attack> blobAttack;
  MoveType moveType = MoveType::NONE;
  /// -1, 0 or 1.
  float xAxis = 0;
  float moveToX = 0;
  std::optional<Vec3> footing;
};

}  // namespace sirrel

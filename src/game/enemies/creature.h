#pragma once

#include "engine/physics/body.h"
#include "game/enemies/enemy.h"

namespace sirrel {

class AnimationController_Creature;

/// An enemy with a mind of its own. It takes one decision a frame, none during a cutscene, wherever the camera is. Its
/// art faces right, and a half turn about y makes it face left.
class Creature : public Enemy {
 public:
  Event<> StartedMovement;
  Event<> StoppedMovement;

  /// A hit gives the character away.
  void TakeDamage(float dmg) override;
  void ResetAttack() { attacking = false; }
  virtual void ResetMovement();
  /// Stops it, and can make it lose sight of the character too.
  void ResetMovement(bool resetNoticedPly);

 protected:
  void Enabled() override;
  /// At the explosion moment of its death.
  virtual void SpawnStardust() { StartRoutine(_SpawnStardust()); }
  /// One decision of a creature that is alive, and neither stunned nor attacking.
  virtual Routine _Decide() = 0;
  /// Each frame in which it is stunned or attacking.
  virtual void HoldStill() = 0;
  virtual bool Thinks() const { return true; }

  static Wait IdlePause();
  /// Turns toward that x.
  void ChangeRotation(float otherX) { Face(otherX > Position().x); }
  void Face(bool right);

  Vec3 startPos;
  Ref<Body> rb;
  bool attacking = false;

 private:
  Routine _Think();
};

/// A creature that wanders until it notices the character, and then shoots: at once, and again every few seconds.
class RangedCreature : public Creature {
 public:
  Event<> AttackInitiated;

  /// At the end of the attack clip.
  void FinishAttack() { ResetAttack(); }

 protected:
  /// Starts a tween to somewhere near `startPos`.
  virtual void Wander() = 0;
  TweenOptions WanderOptions();
  Routine _Decide() override;
  void HoldStill() override;

 private:
  bool firstAttack = true;
};

}  // namespace sirrel

#pragma once

#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/behaviour.h"

namespace sirrel {

class Creature;

/// The bridge between a creature and the animator on this object, which poses the creature's figure. Every
/// creature's animation has the triggers Attack, Hurt, Dead and Reset, and the bools Moving and Stunned.
class AnimationController_Creature : public Behaviour {
 public:
  /// The explosion moment of the death clip.
  Event<> ShouldPlayExplosionParticles;

 protected:
  void Enabled() override;
  /// The sprite that goes at the explosion moment.
  virtual Ref<Sprite> Figure() const = 0;
  void SetAttack() { anim->SetTrigger("Attack"); }
  void ResetAttack() { anim->ResetTrigger("Attack"); }

  Ref<Creature> creature;

 private:
  void SetToIdle();
  void ResetResetTrigger();
  void OnShouldPlayExplosionParticles();
  OPERATIONS(ResetAttack, OnShouldPlayExplosionParticles)

  Ref<Animator> anim;
};

}  // namespace sirrel

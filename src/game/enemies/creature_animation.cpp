#include "game/enemies/creature_animation.h"

#include "game/enemies/creature.h"
#include "game/enemies/hearts.h"
#include "game/enemies/stun_marker.h"

namespace sirrel {

void AnimationController_Creature::Enabled() {
  anim = Get<Animator>();
  creature = GetInParents<Creature>();
  Listen(creature->StartedMovement, [this] { anim->SetBool("Moving", true); });
  Listen(creature->StoppedMovement, [this] { anim->SetBool("Moving", false); });
  Listen(creature->DamageTaken, [this] { anim->SetTrigger("Hurt"); });
  Listen(creature->EnemyDied, [this] { anim->SetTrigger("Dead"); });
  if (const Ref<WorldObject_Stunned> marker = creature->GetInChildren<WorldObject_Stunned>()) {
    Listen(marker->StunStarted, &AnimationController_Creature::SetToIdle);
    Listen(marker->StunEnded, &AnimationController_Creature::ResetResetTrigger);
  }
}

// The spider's Attack is reset too: kept, it would play an attack with no ball in it once the stun was over.
void AnimationController_Creature::SetToIdle() {
  anim->SetTrigger("Reset");
  anim->SetBool("Stunned", true);
  anim->SetBool("Moving", false);
  ResetAttack();
}

void AnimationController_Creature::ResetResetTrigger() {
  anim->ResetTrigger("Reset");
  anim->SetBool("Stunned", false);
}

// A pending Attack, the spitter's too, is left as it is, since nothing leads out of the death clip.
void AnimationController_Creature::OnShouldPlayExplosionParticles() {
  Figure()->SetEnabled(false);
  // A dead path bat flies on, unseen, to the edge, and its hearts would cross the screen by themselves.
  if (const Ref<Enemy_Health> hearts = creature->GetInChildren<Enemy_Health>()) hearts->object->SetActive(false);
  ShouldPlayExplosionParticles.Raise();
}

}  // namespace sirrel

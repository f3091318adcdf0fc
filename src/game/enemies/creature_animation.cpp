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

void AnimationController_Creature::OnShouldPlayExplosionParticles() {
  Figure()->SetEnabled(false);
  if (const Ref<Enemy_Health> hearts = creature->GetInChildren<Enemy_Health>()) hearts->object->SetActive(false);
  ShouldPlayExplosionParticles.Raise();
}

}  // namespace sirrel

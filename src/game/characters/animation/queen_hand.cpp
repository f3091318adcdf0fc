/*
 * Shows one hand sprite for both magic attacks and telekinesis, through its alpha and the
 * animator's parameters. An attack shows it until its throwing animation is finished, and a drag
 * shows it with particles until the drag ends. A running attack keeps telekinesis from starting,
 * and active telekinesis keeps an attack from showing the hand anew.
 */
#include "game/characters/animation/queen_hand.h"

#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"
#include "game/world/draggable/draggable_object.h"

namespace sirrel {

REGISTER(Animation_Queen_Hand)

void Animation_Queen_Hand::Enabled() {
  anim = Get<Animator>();
  sr = Get<Sprite>();
  Hide();
  Listen(attacker->StartedMagicAttack, &Animation_Queen_Hand::NewAttackTouch);
  Listen(Interactive_DraggableObject::DragStartedStatic, &Animation_Queen_Hand::SetTelekinesis);
  Listen(Interactive_DraggableObject::DragEndedStatic, &Animation_Queen_Hand::ResetTelekinesis);
}

void Animation_Queen_Hand::Show() {
  sr->color = kWhite;
  anim->SetTrigger("MakeMagic");
}

void Animation_Queen_Hand::Hide() {
  sr->color = kWhite.WithAlpha(0);
  anim->ResetTrigger("MakeMagic");
}

void Animation_Queen_Hand::NewAttackTouch() {
  if (!*telekinesisActive) Show();
}

void Animation_Queen_Hand::OnFinishedThrowingAnimation() {
  Hide();
  // Raised after hiding, so listeners find the hand already invisible.
  FinishedThrowingAnimation.Raise();
}

void Animation_Queen_Hand::SetTelekinesis() {
  if (attacker->currentlyAttacking) return;
  telekinesisActive = true;
  Show();
  anim->SetBool("Telekinesis", true);
  telekinesisParticles->Play();
}

void Animation_Queen_Hand::ResetTelekinesis() {
  telekinesisActive = false;
  // Sets the alpha directly, because Hide would also reset the trigger in every case.
  sr->color = kWhite.WithAlpha(0);
  // A bolt that has only just been begun needs its trigger, or it would never be finished.
  if (!attacker->currentlyAttacking) anim->ResetTrigger("MakeMagic");
  anim->SetBool("Telekinesis", false);
  telekinesisParticles->Stop();
}

}  // namespace sirrel

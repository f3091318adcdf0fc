/*
 * Runs the Queen's cast around two signals from her hand's clip: the first releases the bolt, the
 * second ends the attack. It does without the base's Brace and Recover, so no cool-down follows.
 */
#include "game/characters/attacks/magic_attack.h"

#include "game/characters/animation/queen_hand.h"
#include "game/characters/projectiles/projectile.h"

namespace sirrel {

REGISTER(PlayableCharacter_Attack_Queen)

void PlayableCharacter_Attack_Queen::EnableStep() {
  PlayableCharacter_Attack::EnableStep();
  Listen(Animation_Queen_Hand::ShouldFire, [this] { shouldFire = true; });
  Listen(Animation_Queen_Hand::FinishedThrowingAnimation, [this] { finishedAttack = true; });
}

Routine PlayableCharacter_Attack_Queen::_Attack() {
  // During telekinesis the cast is skipped, but currentlyAttacking must still be cleared below, or
  // each later tap would be refused.
  if (!*Animation_Queen_Hand::telekinesisActive) {
    shouldFire = finishedAttack = false;
    StartedMagicAttack.Raise();
    while (!shouldFire) co_await NextFrame();

    const Ref<Projectile> bolt = Place(handArrow->Position());
    Release(*bolt, Aim(*animationSprite, bolt->Position(), Arc::ALL_ROUND, yTreshold), damage);
    attackParticles->Play();
    FiredMagic.Raise();
    while (!finishedAttack) co_await NextFrame();
  }
  currentlyAttacking = false;
}

}  // namespace sirrel

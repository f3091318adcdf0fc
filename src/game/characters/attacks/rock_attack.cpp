#include "game/characters/attacks/rock_attack.h"

#include "game/characters/animation/papageno_animation.h"
#include "game/characters/projectiles/rock.h"

namespace sirrel {

REGISTER(PlayableCharacter_Attack_Papageno)

void PlayableCharacter_Attack_Papageno::EnableStep() {
  PlayableCharacter_Attack::EnableStep();
  delayTime = 0.3f;
  papagenoAnim = object->Parent()->GetInChildren<AnimationController_Papageno>();
  Listen(papagenoAnim->ShouldFireRock, [this] { throwRock = true; });
  Listen(papagenoAnim->FinishedThrowingAnimation, [this] { throwAnimationDone = true; });
}

Routine PlayableCharacter_Attack_Papageno::_Attack() {
  throwRock = throwAnimationDone = false;
  AttackStarted.Raise();
  Brace(0.05f);
  while (!throwRock) co_await NextFrame();

  const auto rock = Place(instantiationTrans->Position()).As<Projectile_PlayableCharacter_Papageno>();
  // Each rock counts for itself; else a rock that glanced off after another was thrown would silence the newer one.
  Listen(rock->FailedHit, [this] { CountFailure("bossfight"); });
  Release(*rock, Aim(*papagenoAnim->object, Position(), Arc::ALL_ROUND, yTreshold), 1);
  RockThrown.Raise();

  while (!throwAnimationDone) co_await NextFrame();
  Recover();
}

}  // namespace sirrel

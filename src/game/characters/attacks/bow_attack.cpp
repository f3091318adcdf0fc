/*
 * Runs one bow shot: AttackStarted makes the animation begin the draw, the routine waits for
 * ArrowDrawn, and then it places and fires the arrow and starts the cool-down.
 */
#include "game/characters/attacks/bow_attack.h"

#include "game/characters/animation/tamino_animation.h"
#include "game/characters/projectiles/projectile.h"

namespace sirrel {

REGISTER(PlayableCharacter_Attack_Tamino)

void PlayableCharacter_Attack_Tamino::EnableStep() {
  PlayableCharacter_Attack::EnableStep();
  // The cool-down counts in steps of 0.1, so 0.15 takes two waits, about 0.2 seconds.
  delayTime = 0.15f;
  taminoAnimation = object->Parent()->GetInChildren<AnimationController_Tamino>();
  Listen(AnimationController_Tamino::ArrowDrawn, [this] { drawAnimationDone = true; });
}

Routine PlayableCharacter_Attack_Tamino::_Attack() {
  // Cleared before the event, so that an earlier draw cannot release this arrow.
  drawAnimationDone = false;
  AttackStarted.Raise();
  Brace(0.5f);
  while (!drawAnimationDone) co_await NextFrame();

  const Ref<Projectile> arrow = Place(Position() + Vec3{0, 0, 1});
  Release(*arrow, Aim(*taminoAnimation->object, arrow->Position(), Arc::AHEAD, yTreshold), 1);
  ArrowShot.Raise();
  Recover();
}

}  // namespace sirrel

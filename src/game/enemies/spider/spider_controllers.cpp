/*
 * Subscribes the spider's animation and its sounds to the same AttackInitiated event of the
 * Enemy_Spider found through their parents, so one attack sets off both the clip and the cry.
 */
#include "game/enemies/spider/spider_controllers.h"

#include "game/enemies/spider/spider.h"

namespace sirrel {

REGISTER(AnimationController_Spider)
REGISTER(AudioController_Spider)

void AnimationController_Spider::Enabled() {
  AnimationController_Creature::Enabled();
  Listen(GetInParents<Enemy_Spider>()->AttackInitiated, [this] { SetAttack(); });
}

void AudioController_Spider::Enabled() {
  Accompany(movementClip, deathClip);
  Listen(GetInParents<Enemy_Spider>()->AttackInitiated, [this] { Cry(attackClip); });
}

}  // namespace sirrel

/*
 * Ties the two controllers to different ends of one spit: the animation starts when
 * SpittingMartyr_Attack accepts a target, while the cry waits until the rock has been thrown.
 */
#include "game/enemies/spitter/spitter_controllers.h"

#include "game/enemies/spitter/spitter.h"

namespace sirrel {

REGISTER(AnimationController_SpittinMartyr)
REGISTER(AudioController_SpittingMartyr)

void AnimationController_SpittinMartyr::Enabled() {
  AnimationController_Creature::Enabled();
  Listen(creature->GetInChildren<SpittingMartyr_Attack>()->MartyrInitializedAttack, [this] { SetAttack(); });
}

void AudioController_SpittingMartyr::Enabled() {
  Accompany(movementClip, death);
  Listen(creature->GetInChildren<SpittingMartyr_Attack>()->MartyrAttacked, [this] { Cry(attack); });
}

}  // namespace sirrel

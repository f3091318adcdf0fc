/*
 * Ties the bat's animation and cries to its attack: `AttackInitiated` starts both the attack clip
 * and the screech, and the animation's own `ShouldThrowSting` then times the sting's sound.
 */
#include "game/enemies/bat/bat_controllers.h"

#include "game/enemies/bat/bat.h"

namespace sirrel {

REGISTER(AnimationController_Bat)
REGISTER(AudioController_Bat)

void AnimationController_Bat::Enabled() {
  AnimationController_Creature::Enabled();
  Listen(GetInParents<Enemy_StingyBat>()->AttackInitiated, [this] { SetAttack(); });
}

void AudioController_Bat::Enabled() {
  Accompany({}, death);
  Listen(GetInParents<Enemy_StingyBat>()->AttackInitiated, [this] { Cry(screech); });
  Listen(creature->GetInChildren<AnimationController_Bat>()->ShouldThrowSting, [this] { Cry(sting); });
}

}  // namespace sirrel

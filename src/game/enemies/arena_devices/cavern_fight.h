#pragma once

#include "game/characters/attacks/spear_attack.h"
#include "game/enemies/boss/serpent_animation.h"

namespace sirrel {

/// What the storm cavern adds to the fight: amplifiers, one at a time, and a rush that comes up under the Ladies from
/// this object's height. It listens from its waking until it is first disabled.
class BossFight_Level3_Behavior : public Behaviour {
 public:
  Ref<PlayableCharacter_Attack_Ladies> ladiesAttack;
  Ref<Object> rushSerpent;
  Ref<Object> ladies;
  Ref<Particles> rushParticles;
  Ref<AnimationController_Serpent_Bossfight_Main> branchAnim;
  Template attackAmplfier;
  /// The bounds of where an amplifier may appear.
  Ref<Object> minX;
  Ref<Object> maxX;
  Ref<Object> minY;
  Ref<Object> maxY;
  SETTINGS(ladiesAttack, rushSerpent, ladies, rushParticles, branchAnim, attackAmplfier, minX, maxX, minY, maxY)

 private:
  void Woken() override;
  void StartSpawningAmplifiers();
  void SetRushSerpentToRandomPosition();
  Routine _PlaceAmplifiers();

  bool spawning = false;
  bool waitingToBeCollected = false;
  bool canSpawnNext = true;
};

}  // namespace sirrel

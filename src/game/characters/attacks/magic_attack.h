#pragma once

#include "engine/particles/particles.h"
#include "game/characters/attacks/attack.h"

namespace sirrel {

/// The Queen's bolt. She cannot cast it while she is moving something.
class PlayableCharacter_Attack_Queen : public PlayableCharacter_Attack {
 public:
  Ref<Particles> attackParticles;
  /// Her figure, which tells the way she faces.
  Ref<Object> animationSprite;
  SETTINGS(attackParticles, animationSprite)

  Event<> StartedMagicAttack;
  Event<> FiredMagic;

 private:
  void EnableStep() override;
  Routine _Attack() override;

  bool shouldFire = false;
  bool finishedAttack = false;
};

}  // namespace sirrel

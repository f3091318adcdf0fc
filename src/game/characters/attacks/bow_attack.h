/*
 * Declares the bow's attack, which announces the start of the draw and the shot, and between them
 * waits for the animation's signal.
 */
#pragma once

#include "game/characters/attacks/attack.h"

namespace sirrel {

class AnimationController_Tamino;

/// Tamino's bow. It never shoots backwards.
class PlayableCharacter_Attack_Tamino : public PlayableCharacter_Attack {
 public:
  Event<> AttackStarted;
  static inline Event<> ArrowShot;

 private:
  void EnableStep() override;
  Routine _Attack() override;

  Ref<AnimationController_Tamino> taminoAnimation;
  bool drawAnimationDone = false;
};

}  // namespace sirrel

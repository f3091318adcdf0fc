#pragma once

#include "game/characters/attacks/attack.h"

namespace sirrel {

class AnimationController_Papageno;

/// Papageno's rock throw. He hangs in the air while he throws.
class PlayableCharacter_Attack_Papageno : public PlayableCharacter_Attack {
 public:
  /// Where the rock leaves his hand.
  Ref<Object> instantiationTrans;
  SETTINGS(instantiationTrans)

  Event<> AttackStarted;
  static inline Event<> RockThrown;

 private:
  void EnableStep() override;
  Routine _Attack() override;

  Ref<AnimationController_Papageno> papagenoAnim;
  bool throwRock = false;
  bool throwAnimationDone = false;
};

}  // namespace sirrel

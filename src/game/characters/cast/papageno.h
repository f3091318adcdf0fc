#pragma once

#include "engine/particles/particles.h"
#include "game/characters/playable_character.h"

namespace sirrel {

class PlayableCharacter_Attack;
class PlayableCharacter_Jumping;

/// The bird-catcher, who may jump once more in the air, from 0.3 s into a jump until he lands.
class PlayableCharacter_Papageno : public PlayableCharacter {
 public:
  Ref<Particles> featherParticles;
  SETTINGS(featherParticles)

  static inline Event<> DoubleJumped;
  /// At each landing, and when a jump may be doubled.
  static inline Event<> DoubleJumpReset;

 private:
  void OnEnableOverride() override;
  void DoubleJump(const std::string& dir);
  Routine _SetCanDoubleJump();
  void ResetDoubleJump();

  Ref<Body> rb;
  Ref<PlayableCharacter_Jumping> pcJump;
  Ref<PlayableCharacter_Attack> pcAttack;
  bool canDoubleJump = false;
  float startGravityScale = 1;
};

}  // namespace sirrel

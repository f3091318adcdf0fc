#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

class PlayableCharacter_Jumping;

/// The blob of shade under a character. It stays on the ground line during a jump, and shrinks away.
class PlayableCharacter_Shadow : public Behaviour {
 public:
  /// The character's figure.
  Ref<Object> player;
  Vec3 playerOffset{0, -1.45f, -0.2f};
  /// Follows at one of the two offsets below instead, also in the air: `rightOffset` while the figure is turned.
  bool rotate = false;
  Vec3 leftOffset;
  Vec3 rightOffset;
  SETTINGS(player, playerOffset, rotate, leftOffset, rightOffset)

 private:
  // Once: a shadow hidden while it had shrunk away would take nothing for its size, and never come back.
  void Woken() override { startScale = object->LocalScale(); }
  void Enabled() override;
  void LateStep() override;
  void ToZero();
  void ToStartScale();

  Ref<PlayableCharacter_Jumping> jumpScript;
  Vec3 startScale;
  float groundLine = 0;
};

}  // namespace sirrel

#pragma once

#include "game/characters/playable_character.h"

namespace sirrel {

/// The Queen of the Night, whose casting hand is drawn apart from her.
class PlayableCharacter_QueenOfTheNight : public PlayableCharacter {
 public:
  Ref<Object> separateHand;
  SETTINGS(separateHand)

 private:
  void Die() override;
  void FrameStep() override;
};

}  // namespace sirrel

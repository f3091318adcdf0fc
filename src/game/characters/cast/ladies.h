#pragma once

#include "game/characters/playable_character.h"

namespace sirrel {

/// The three ladies, who fly as one and sink to the ground when they die.
class PlayableCharacter_Ladies : public PlayableCharacter {
 private:
  void Die() override;
};

/// Keeps a canvas below the ladies readable and in front, whichever way its parent faces.
class PlayableCharacter_Ladies_CanvasRotation : public Behaviour {
 private:
  void FrameStep() override;
};

}  // namespace sirrel

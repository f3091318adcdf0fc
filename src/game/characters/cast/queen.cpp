#include "game/characters/cast/queen.h"

#include "game/characters/facing.h"
#include "game/characters/locomotion/flying.h"

namespace sirrel {

REGISTER(PlayableCharacter_QueenOfTheNight)

void PlayableCharacter_QueenOfTheNight::Die() {
  PlayableCharacter::Die();
  // Her flight ends with her; else the player would steer her dead body about until the level reloads.
  PlayableCharacter_Flying::StopMovement();
}

void PlayableCharacter_QueenOfTheNight::FrameStep() {
  const bool turned = FacesLeft(*separateHand->Parent());
  separateHand->SetLocalPosition(separateHand->LocalPosition().WithZ(turned ? -0.01f : 0.01f));
}

}  // namespace sirrel

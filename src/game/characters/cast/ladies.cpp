/*
 * Lets the dying ladies fall, by ending their flight and raising their gravity, and turns their
 * canvas against its parent's half turn.
 */
#include "game/characters/cast/ladies.h"

#include "engine/physics/body.h"
#include "game/characters/facing.h"
#include "game/characters/locomotion/flying.h"

namespace sirrel {

REGISTER(PlayableCharacter_Ladies)
REGISTER(PlayableCharacter_Ladies_CanvasRotation)

void PlayableCharacter_Ladies::Die() {
  PlayableCharacter::Die();
  PlayableCharacter_Flying::StopMovement();
  Get<Body>()->gravityScale = 10;
}

void PlayableCharacter_Ladies_CanvasRotation::FrameStep() {
  const bool turned = FacesLeft(*object->Parent());
  // A half turn about y flips local z, so 20 under a turned parent lies on the same side as -20
  // otherwise.
  object->SetLocalPosition(object->LocalPosition().WithZ(turned ? 20 : -20));
  object->SetLocalAngles({0, turned ? 180.0f : 0.0f, 0});
}

}  // namespace sirrel

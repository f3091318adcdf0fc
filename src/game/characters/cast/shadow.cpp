/*
 * Places the shadow late in the frame, either at an offset chosen by facing or under the feet at a
 * height frozen during jumps. The jump events shrink it and grow it back.
 */
#include "game/characters/cast/shadow.h"

#include "game/characters/facing.h"
#include "game/characters/locomotion/jumping.h"

namespace sirrel {

REGISTER(PlayableCharacter_Shadow)

void PlayableCharacter_Shadow::Enabled() {
  jumpScript = player->Parent()->GetInChildren<PlayableCharacter_Jumping>();
  Listen(PlayableCharacter_Jumping::LeftGround, &PlayableCharacter_Shadow::ToZero);
  Listen(PlayableCharacter_Jumping::Grounded, &PlayableCharacter_Shadow::ToStartScale);
}

void PlayableCharacter_Shadow::LateStep() {
  if (rotate) return object->SetPosition(player->Position() + (FacesLeft(*player) ? rightOffset : leftOffset));
  const Vec3 underfoot = player->Position() + playerOffset;
  // With the default offset, a figure at y 2 has its ground line at 0.55, and a jump to 5 leaves
  // it there while x and z follow.
  if (!jumpScript || !jumpScript->jumping) groundLine = underfoot.y;
  object->SetPosition(underfoot.WithY(groundLine));
}

void PlayableCharacter_Shadow::ToZero() { Tween().ScaleTo(Vec3{0}, {.seconds = 0.4f, .name = "scaleDown"}); }

void PlayableCharacter_Shadow::ToStartScale() { Tween().ScaleTo(startScale, {.seconds = 0.2f, .name = "scaleUp"}); }

}  // namespace sirrel

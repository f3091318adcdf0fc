#include "game/characters/locomotion/fall_damage.h"

#include "game/characters/locomotion/jumping.h"
#include "game/characters/playable_character.h"
#include "game/game_state/hud/health_bar.h"

namespace sirrel {

REGISTER(PlayableCharacter_FallDamage)

void PlayableCharacter_FallDamage::Enabled() {
  Listen(PlayableCharacter_Jumping::LeftGround, [this] { startY = object->Parent()->Position().y; });
  Listen(PlayableCharacter_Jumping::Grounded, &PlayableCharacter_FallDamage::CalculateFall);
  Listen(PlayableCharacter::PlayableCharacterSet, [this] { StartRoutine(_WaitForGrounded()); });
}

void PlayableCharacter_FallDamage::CalculateFall() {
  // A height counts once: a stumble at the foot of a long hill is no fall from its top.
  const float drop = std::exchange(startY, -kInfinity) - object->Parent()->Position().y;
  if (drop > fallTolerance && fallDamageEnabled) UI_HealthBar::InstantDeath();
}

Routine PlayableCharacter_FallDamage::_WaitForGrounded() {
  const Ref<PlayableCharacter_Jumping> feet = object->Parent()->GetInChildren<PlayableCharacter_Jumping>();
  while (!feet->grounded) co_await NextFrame();
  fallDamageEnabled = true;
}

}  // namespace sirrel

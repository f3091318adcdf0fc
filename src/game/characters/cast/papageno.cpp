#include "game/characters/cast/papageno.h"

#include "engine/core/strings.h"
#include "engine/physics/body.h"
#include "game/characters/attacks/attack.h"
#include "game/characters/input/input_controller.h"
#include "game/characters/locomotion/jumping.h"

namespace sirrel {

REGISTER(PlayableCharacter_Papageno)

void PlayableCharacter_Papageno::OnEnableOverride() {
  PlayableCharacter::OnEnableOverride();
  rb = Get<Body>();
  startGravityScale = rb->gravityScale;
  pcJump = GetInChildren<PlayableCharacter_Jumping>();
  pcAttack = GetInChildren<PlayableCharacter_Attack>();
  Listen(Input_Controller::Swiped, [this](const std::string& dir, const Input_Controller::Touch&) { DoubleJump(dir); });
  Listen(PlayableCharacter_Jumping::Jumped, [this] {
    // A hop that lands within 0.3 s is given its double jump on the ground, which the next jump could spend at once.
    canDoubleJump = false;
    StartRoutine(_SetCanDoubleJump());
  });
  Listen(PlayableCharacter_Jumping::Grounded, &PlayableCharacter_Papageno::ResetDoubleJump);
}

void PlayableCharacter_Papageno::DoubleJump(const std::string& dir) {
  // Else a swipe up would lift him out of the fall that has killed him.
  if (!Contains(dir, "up") || !canDoubleJump || !pcJump->jumping || IsDead()) return;
  if (pcAttack && pcAttack->currentlyAttacking) return;
  canDoubleJump = false;
  rb->gravityScale = startGravityScale;
  rb->velocity.y = 0;
  rb->AddImpulse({0, 0.9f * pcJump->jumpForce});
  featherParticles->Play();
  DoubleJumped.Raise();
}

Routine PlayableCharacter_Papageno::_SetCanDoubleJump() {
  co_await Seconds(0.3f);
  canDoubleJump = true;
  DoubleJumpReset.Raise();
}

void PlayableCharacter_Papageno::ResetDoubleJump() {
  canDoubleJump = false;
  DoubleJumpReset.Raise();
}

}  // namespace sirrel

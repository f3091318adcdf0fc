/*
 * Turns the character's movement into animator parameters and a facing. Events set the jump, fall,
 * crouch, hurt and death parameters as they happen, while FrameStep copies the running state and
 * turns the figure by its horizontal speed. Enabled fetches the references that the other methods
 * use unchecked, so an override must call it.
 */
#include "game/characters/animation/walker_animation.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "game/characters/facing.h"
#include "game/characters/locomotion/jumping.h"
#include "game/characters/locomotion/running.h"
#include "game/characters/playable_character.h"
#include "game/game_state/hud/health_bar.h"

namespace sirrel {

void WalkerAnimation::Enabled() {
  anim = Get<Animator>();
  rb = GetInParents<Body>();
  pc_jumping = object->Parent()->GetInChildren<PlayableCharacter_Jumping>();
  pc_running = object->Parent()->GetInChildren<PlayableCharacter_Running>();

  Listen(PlayableCharacter_Jumping::Jumped, [this] { LeaveGround("Jumping"); });
  Listen(PlayableCharacter_Jumping::StartedFalling, [this] { LeaveGround("Falling"); });
  // Land is virtual, so an override such as Tamino's runs here, and can refuse the landing.
  Listen(PlayableCharacter_Jumping::Grounded, &WalkerAnimation::Land);
  Listen(pc_jumping->Ducked, [this] { anim->SetBool("Crouching", true); });
  Listen(PlayableCharacter_Jumping::FinishedDucking, [this] { anim->SetBool("Crouching", false); });
  Listen(UI_HealthBar::PlayerTakenDamage, [this] { anim->SetTrigger("Hurt"); });
  Listen(PlayableCharacter::PlayableCharacterDeath, [this] { anim->SetTrigger("Dead"); });
}

void WalkerAnimation::LeaveGround(std::string_view parameter) {
  // A landing trigger still pending from before would otherwise end the new flight clip at once.
  anim->ResetTrigger("Grounded");
  anim->SetBool(parameter, true);
}

void WalkerAnimation::Land() {
  anim->SetBool("Falling", false);
  anim->SetBool("Jumping", false);
  anim->SetTrigger("Grounded");
}

void WalkerAnimation::FrameStep() {
  if (!pc_jumping->jumping) anim->SetBool("Jumping", false);
  // The hero's too: a stop lifted while the stick is held announces no new start, and he would glide along standing.
  anim->SetBool("Running", pc_running->currentlyRunning);
  // With a threshold of 0.1, a velocity of -0.3 turns the figure left, while -0.05 leaves it
  // facing as it was.
  if (std::abs(rb->velocity.x) > xRotationTreshold) Face(*object, rb->velocity.x < 0);
}

void WalkerAnimation::LookLeft() { Face(*object, true); }

void WalkerAnimation::LookRight() { Face(*object, false); }

void WalkerAnimation::OnFinishedChangeDirectionAnimation() {
  anim->ResetTrigger("ChangeDir");
  Face(*object, rb->velocity.x <= 0);
}

}  // namespace sirrel

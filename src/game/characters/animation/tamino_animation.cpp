#include "game/characters/animation/tamino_animation.h"

#include "engine/animation/animator.h"
#include "engine/core/strings.h"
#include "game/characters/attacks/bow_attack.h"
#include "game/characters/locomotion/running.h"
#include "game/characters/playable_character.h"
#include "game/story/cutscene.h"

namespace sirrel {

REGISTER(AnimationController_Tamino)

void AnimationController_Tamino::Enabled() {
  const auto attack = object->Parent()->GetInChildren<PlayableCharacter_Attack_Tamino>();
  // Heard before the walker's own, so that his draw is undone before he is told to die.
  Listen(PlayableCharacter::PlayableCharacterDeath, [this, attack] {
    attack->currentlyAttacking = false;
    anim->ResetTrigger("DrawingArrow");
  });
  WalkerAnimation::Enabled();
  Listen(PlayableCharacter_Jumping::Jumped, [this] { animationGrounded = false; });
  Listen(PlayableCharacter_Jumping::StartedFalling, [this] { animationGrounded = false; });
  Listen(attack->AttackStarted, [this] {
    anim->SetTrigger("DrawingArrow");
    DrawArrow.Raise();
  });
  Listen(PlayableCharacter_Attack_Tamino::ArrowShot, &AnimationController_Tamino::FinishShot);
}

// Grounded comes only on a return to the ground: a hop that never left the rays' reach would stay in its flight clip.
void AnimationController_Tamino::PhysicsStep() {
  if (pc_jumping->grounded && !animationGrounded && Contains(anim->CurrentClip(), "Fly")) Land();
}

void AnimationController_Tamino::Land() {
  const std::string& clip = anim->CurrentClip();
  if (clip == "Tamino_Idle_To_Crouch" || clip == "Tamino_Crouch_Walk" || Contains(clip, "Landing")) return;
  WalkerAnimation::Land();
  animationGrounded = true;
}

void AnimationController_Tamino::FinishShot() {
  // A cutscene that began during the draw keeps its hold on him.
  if (!*Cutscene::cutsceneActive) PlayableCharacter_Running::EnableMovement();
  anim->ResetTrigger("DrawingArrow");
  ArrowShot.Raise();
}

}  // namespace sirrel

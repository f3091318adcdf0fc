/*
 * Adds turns, double jumps, rock throws and an early landing to the walking figure, driven by
 * events. A fall arms a check that the physics step then repeats until it finds ground, and
 * landing disarms it until the next fall.
 */
#include "game/characters/animation/papageno_animation.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "game/characters/attacks/rock_attack.h"
#include "game/characters/cast/papageno.h"
#include "game/characters/locomotion/running.h"

namespace sirrel {

REGISTER(AnimationController_Papageno)

void AnimationController_Papageno::Enabled() {
  WalkerAnimation::Enabled();
  Listen(PlayableCharacter_Jumping::StartedFalling, [this] { checkForLandingAnimation = true; });
  Listen(pc_running->ChangedDirection, [this] { anim->SetTrigger("ChangeDir"); });
  Listen(PlayableCharacter_Papageno::DoubleJumped, [this] { anim->SetTrigger("DoubleJump"); });
  Listen(PlayableCharacter_Papageno::DoubleJumpReset, [this] { anim->ResetTrigger("DoubleJump"); });
  Listen(object->Parent()->GetInChildren<PlayableCharacter_Attack_Papageno>()->AttackStarted, [this] {
    // Clears a trigger left over from the last throw before the new attack begins.
    anim->ResetTrigger("RockThrown");
    anim->SetBool("Attacking", true);
    PullRock.Raise();
  });
  Listen(PlayableCharacter_Attack_Papageno::RockThrown, [this] {
    anim->SetTrigger("RockThrown");
    anim->SetBool("Attacking", false);
  });
}

void AnimationController_Papageno::PhysicsStep() {
  // While he rises again the check stays armed, but no ray is cast.
  if (!checkForLandingAnimation || rb->velocity.y > 0) return;
  // Tries the middle first, then 0.4 to each side, so a ledge under one side is enough. The first
  // hit returns, so Land runs once.
  for (const float side : {0.0f, -0.4f, 0.4f}) {
    if (Physics::Raycast(pc_jumping->Position().XY() + Vec2{side, 0}, {0, -1}, 0.9f, {"Walkable"})) return Land();
  }
}

void AnimationController_Papageno::Land() {
  WalkerAnimation::Land();
  checkForLandingAnimation = false;
}

}  // namespace sirrel

/*
 * Feeds animators with random choices and random pauses, and passes particle hits on to bushes.
 * The doe and the dolphin each run an endless routine, whose handle is tested on enabling so that
 * a second one never runs beside it.
 */
#include "game/world/creatures/creatures.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "game/story/effects/bush_wiggle.h"

namespace sirrel {

REGISTER(RandomAnimationPicker)
REGISTER(AnimationController_DeerDoe)
REGISTER(AnimationController_Dolphin)
REGISTER(SquirellParticleCollision)

void RandomAnimationPicker::EnteredStateGroup(std::string_view entered) {
  // The upper bound is left out of the draw, hence the added one: an `_animationNumber` of 3 gives
  // 1, 2 or 3.
  if (entered == group) Get<Animator>()->SetInt("random", Looks().Below(1, _animationNumber + 1));
}

void AnimationController_DeerDoe::Enabled() {
  if (!loop.IsRunning()) loop = StartRoutine(_AnimLoop());
}

Routine AnimationController_DeerDoe::_AnimLoop() {
  const Ref<Animator> anim = Get<Animator>();
  for (bool down = true;; down = !down) {
    co_await Seconds(Looks().Between(3, 5));
    anim->SetTrigger(down ? "HeadDown" : "HeadUp");
    // The opposite trigger is withdrawn, so that one not yet used cannot turn the head back later.
    anim->ResetTrigger(down ? "HeadUp" : "HeadDown");
  }
}

void AnimationController_Dolphin::Enabled() {
  if (!loop.IsRunning()) loop = StartRoutine(_AnimationLoop());
}

Routine AnimationController_Dolphin::_AnimationLoop() {
  const Ref<Animator> anim = Get<Animator>();
  while (true) {
    co_await Seconds(Looks().Between(0.5f, 1));
    anim->SetTrigger("Jump");
    // A jump not taken up within 0.3 seconds is withdrawn, so requests come 0.8 to 1.3 seconds
    // apart.
    co_await Seconds(0.3f);
    anim->ResetTrigger("Jump");
  }
}

void SquirellParticleCollision::ParticleHit(Object& other) {
  if (other.tag == "Bush") other.Get<Animation_BushWiggle>()->Wiggle();
}

}  // namespace sirrel

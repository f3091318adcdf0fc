/*
 * Keeps the animator's "state" in step with the serpent's body velocity, except during a roar, and
 * plays its sounds. Roar takes the state over, and PhysicsStep gets it back when the roar clip
 * calls OnRoarDone.
 */
#include "game/enemies/chase/chase_controllers.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "game/enemies/chase/chase_serpent.h"

namespace sirrel {
namespace {

/// The values of the animator's "state".
enum State { STOPPED = 1, ROARING = 2, MOVING = 3, HAS_ROARED = 10 };

}  // namespace

REGISTER(AnimationController_SerpentChase)
REGISTER(AudioController_SerpentChase)

void AnimationController_SerpentChase::Enabled() {
  rb = GetInParents<Body>();
  anim = Get<Animator>();
  Listen(GetInParents<SerpentChase_SerpentBehavior>()->SerpentStartedChasing, [this] { startedChase = true; });
}

void AnimationController_SerpentChase::PhysicsStep() {
  if (roaring) return;
  // Before the chase the serpent is moved by a tween and not by its velocity, so zero velocity
  // counts as standing still only once startedChase is set.
  if (rb->velocity != Vec2{} || !startedChase) {
    Move();
  } else if (anim->Int("state") == MOVING) {
    anim->SetInt("state", STOPPED);
  }
}

void AnimationController_SerpentChase::Move() { anim->SetInt("state", MOVING); }

void AnimationController_SerpentChase::Spit() { anim->SetTrigger("spit"); }

void AnimationController_SerpentChase::Roar() {
  // Without this flag the next PhysicsStep would replace ROARING with MOVING.
  roaring = true;
  anim->SetInt("state", ROARING);
}

void AnimationController_SerpentChase::OnRoarDone() {
  anim->SetInt("state", HAS_ROARED);
  roaring = false;
  RoarDone.Raise();
}

void AnimationController_SerpentChase::RoarSound() {
  const Ref<SoundSource> aSource = Get<SoundSource>();
  aSource->volume = 0.7f;
  aSource->Play(roarClip);
}

void AudioController_SerpentChase::StartChaseGrowl() {
  const Ref<SoundSource> a = Get<SoundSource>();
  NormalPitch(a);
  SetCustomVolume(a, 0.4f);
  a->Play(startChaseGrowl);
}

}  // namespace sirrel

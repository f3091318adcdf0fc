/*
 * Runs a rush as a chain of events: Rush raises RushStarted, the animation controller answers with
 * clips, and the clips' static events come back here to be passed on as RushEnded and
 * RushBackEnded. The hurting collider listens to the same static events, so it needs no reference
 * to the body.
 */
#include "game/enemies/boss/serpent_rush.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/enemies/boss/serpent_animation.h"
#include "game/game_state/hud/health_bar.h"
#include "game/world/contact.h"

namespace sirrel {
namespace {

using RushAnimation = AnimationController_Serpent_Bossfight_Rush;

constexpr Vec3 kSlide{-8, 0, 0};

}  // namespace

REGISTER(Serpent_Rush)
REGISTER(Serpent_Rush_ColliderBehavior)

void Serpent_Rush::Enabled() {
  Listen(RushAnimation::RushAnimationFinished, [this] { RushEnded.Raise(); });
  Listen(RushAnimation::RushBackAnimationFinished, &Serpent_Rush::OnRushBackEnded);
}

void Serpent_Rush::Rush() {
  RushStarted.Raise();
  rushedForward = true;
  if (!papagenoFight) return;
  Log("Added to x position");
  // The slide waits 2 s and takes 0.4 s, so the body stands 8 units further along negative x about
  // 2.4 s after Rush.
  Tween().MoveBy(kSlide, {.seconds = 0.4f, .delay = 2});
}

void Serpent_Rush::OnRushBackEnded() {
  // A draw-back can also finish with no Rush before it. The flag keeps that from pushing the body
  // 8 units out of its place.
  if (std::exchange(rushedForward, false) && papagenoFight) {
    Log("Returned x position");
    Tween().MoveBy(-kSlide);
  }
  RushBackEnded.Raise();
}

void Serpent_Rush_ColliderBehavior::Enabled() {
  Listen(RushAnimation::RushAnimationStarted, &Serpent_Rush_ColliderBehavior::MoveCollider);
  Listen(RushAnimation::RushBackAnimationStarted, &Serpent_Rush_ColliderBehavior::MoveCollider);
}

void Serpent_Rush_ColliderBehavior::MoveCollider() { Get<BoxCollider>()->SetEnabled(true); }

void Serpent_Rush_ColliderBehavior::DisableCollider() { Get<BoxCollider>()->SetEnabled(false); }

void Serpent_Rush_ColliderBehavior::TriggerEntered(Collider& other) {
  if (IsCharacter(other)) UI_HealthBar::TakeDamage(1);
}

}  // namespace sirrel

/*
 * Shows the floating instrument while the shield is up. The shield's static events start and stop
 * it: it grows, bobs, trails Tamino on the side he faces away from, and sends up a note every 0.4
 * seconds. FrameStep places it anew each frame, while the tweens handle its size and bob.
 */
#include "game/characters/shield/floating_sirrel.h"

#include "engine/core/random.h"
#include "game/characters/facing.h"
#include "game/characters/shield/shield.h"

namespace sirrel {

REGISTER(Tamino_SirrelAnimation)

void Tamino_SirrelAnimation::Enabled() {
  // Hidden while it was shrunk away, the instrument would take nothing for its size, and never be seen again.
  if (object->LocalScale() != Vec3{0}) startScale = object->LocalScale();
  object->SetLocalScale(Vec3{0});
  Listen(Tamino_Shield::ShieldActivated, &Tamino_SirrelAnimation::StartAnimation);
  Listen(Tamino_Shield::ShieldDeactivated, &Tamino_SirrelAnimation::StopAnimation);
}

void Tamino_SirrelAnimation::StartAnimation() {
  startedAnim = true;
  object->SetLocalPosition({});
  ScaleTo(1);
  // Each frame's placement takes back all but that frame's share of this move, which leaves a gentle bob.
  Tween().MoveBy({0, 3.6f, 0},
                 {.seconds = 0.6f, .ease = Ease::IN_OUT_QUAD, .loop = Loop::PING_PONG, .name = "Floating"});
  StartRoutine(_CreateNotes());
}

void Tamino_SirrelAnimation::StopAnimation() {
  // The bob loops without end, so it has to be stopped by name.
  Tween().Stop("Floating");
  startedAnim = false;
  ScaleTo(0);
}

void Tamino_SirrelAnimation::ScaleTo(float scale) {
  // `scale` is a share of the remembered size: 1 restores it in 0.1 seconds, and 0 shrinks it away
  // in 0.5.
  Tween().ScaleTo(startScale * scale, {.seconds = scale != 0 ? 0.1f : 0.5f, .ease = Ease::IN_OUT_QUAD});
}

void Tamino_SirrelAnimation::FrameStep() {
  // Once stopped, it is no longer moved, and shrinks where it was last placed.
  if (!startedAnim || Time::Delta() == 0) return;
  const float lerpTo = -Ahead(*animationTransform).x;
  // Closes a share of the gap each frame. At 0.02 seconds the share is 0.1, so going from 1
  // towards -1 it reaches 0.8.
  xValue = Lerp(xValue, lerpTo, 5 * Time::Delta());
  object->SetPosition(object->Parent()->Parent()->Position() + Vec3{xValue, 0.7f, 0});
}

Routine Tamino_SirrelAnimation::_CreateNotes() {
  while (startedAnim) {
    const Ref<Object> copy = note.Spawn({.at = Position() + Vec3{Looks().Between(-0.5f, 0.5f), 0, 0}});
    copy->SetLocalScale(Vec3{0});
    Tween(copy).ScaleTo(Vec3{Looks().Between(0.01f, 0.02f)}, {.seconds = 0.5f, .ease = Ease::IN_OUT_QUAD});
    const Vec3 rise{0, Looks().Between(0.7f, 1.7f), 0};
    // The rise takes at least 0.8 seconds and the growth 0.5, so a note has its full size before
    // FinishMovement shrinks it.
    Tween(copy).MoveBy(rise, {.seconds = Looks().Between(0.8f, 1.8f), .ease = Ease::IN_OUT_QUAD, .done = [this, copy] {
                                FinishMovement(copy);
                              }});
    co_await Seconds(0.4f);
  }
}

void Tamino_SirrelAnimation::FinishMovement(const Ref<Object>& risen) {
  // The reference is copied into the callback, which runs after `risen` itself has gone out of
  // scope.
  Tween(risen).ScaleTo(Vec3{0}, {.seconds = 0.5f, .ease = Ease::IN_OUT_QUAD, .done = [risen] { risen->Destroy(); }});
}

}  // namespace sirrel

/*
 * Moves a hint hand in a loop of press, slide and release towards a target, either on the canvas
 * or in the world. The base class runs the loop as one routine and asks its subclass, through
 * Locate, where an object lies. A trigger starts the loop and then switches itself off; the
 * player's own drag stops it.
 */
#include "game/extras/tutorial/drag_hints.h"

#include "engine/ui/canvas.h"
#include "game/world/contact.h"
#include "game/world/party/button_draggable.h"

namespace sirrel {
namespace {

constexpr float kSlideRate = 5;

}  // namespace

REGISTER(Tutorial_Party_Animation)
REGISTER(Tutorial_Telekinesis)
REGISTER(Tutorial_Party)

void Tutorial_DragHint::Enabled() {
  tapAnimation = GetInChildren<Tutorial_TapAnimation>();
  startPos = object->LocalPosition();
  Tween().FadeTo(0, {.seconds = 0.01f, .ease = Ease::IN_OUT_QUAD});
}

void Tutorial_DragHint::StartAnimation() {
  // Ends any earlier loop, so that two routines never move the same hand.
  _startAnimation.Kill();
  _startAnimation = StartRoutine(_StartAnimation());
}

void Tutorial_DragHint::StopAnimation() {
  _startAnimation.Kill();
  tapAnimation->FadeOutAnimation();
}

Routine Tutorial_DragHint::_StartAnimation() {
  for (bool first = true;; first = false) {
    object->SetLocalPosition(animateFrom ? LocalPlaceOf(*animateFrom) : startPos);
    if (!first && restSeconds > 0) co_await Seconds(restSeconds);
    tapAnimation->FadeInAndTouch();
    // A press takes at most 0.7 seconds of tweening, 0.2 to fade in and 0.5 to scale, and so has
    // its time before the slide.
    co_await Seconds(1);
    while (Slide()) co_await NextFrame();
    tapAnimation->SecondMove();
    co_await Seconds(1.5f);
  }
}

Vec3 Tutorial_DragHint::LocalPlaceOf(const Object& target) const {
  return {object->Parent()->ToLocal({Locate(target), 0}).XY(), startPos.z};
}

bool Tutorial_DragHint::Slide() {
  const Vec3 here = object->LocalPosition();
  const Vec3 finalPos = LocalPlaceOf(*animateTo);
  if (std::min(std::abs(finalPos.x - here.x), std::abs(finalPos.y - here.y)) <= arrivalDistance) return false;
  // Each frame covers a share of what is left, so the hand slows down as it nears: at 0.02 seconds
  // a frame the share is 0.1, and a gap of 100 becomes 90.
  object->SetLocalPosition(Lerp(here, finalPos, Time::Delta() * kSlideRate));
  return true;
}

void Tutorial_Party_Animation::Enabled() {
  Tutorial_DragHint::Enabled();
  Listen(Button_Draggable::StartedDrag, &Tutorial_DragHint::StopAnimation);
}

Vec2 Tutorial_Party_Animation::Locate(const Object& target) const { return Canvas::ToScreen(target); }

void Tutorial_Telekinesis::Enabled() {
  Tutorial_DragHint::Enabled();
  Listen(draggable->DragStarted, &Tutorial_DragHint::StopAnimation);
}

void Tutorial_Party::TriggerEntered(Collider& other) {
  if (!IsCharacter(other)) return;
  if (tutorialAnim) tutorialAnim->StartAnimation();
  if (telekinesis) telekinesis->StartAnimation();
  object->SetActive(false);
}

}  // namespace sirrel

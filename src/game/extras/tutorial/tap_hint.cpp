/*
 * Animates a hand that presses and releases, with tweens that run in real time. The loop is made
 * of two events: the end of a press starts the release, and the end of the release starts the next
 * press. Without those two listeners, press and release can be called one at a time, as the drag
 * hints do. The controller starts the loop when its zone is entered and stops it when the
 * character leaves or a lesson ends.
 */
#include "game/extras/tutorial/tap_hint.h"

namespace sirrel {
namespace {

constexpr float kMoveSeconds = 0.5f;

}  // namespace

REGISTER(Tutorial_TapAnimation)
REGISTER(Tutorial_InteractiveTapController)

void Tutorial_TapAnimation::StartLoopingTouch() {
  // Clears the listeners of an earlier start, so that starting twice does not subscribe them
  // twice.
  BreakLoop();
  FadeInAndTouch();
  Listen(TouchAnimationCompleted, &Tutorial_TapAnimation::SecondMove);
  Listen(ReleaseTouchAnimationCompleted, &Tutorial_TapAnimation::FadeInAndTouch);
}

void Tutorial_TapAnimation::StopLoopingTouch() {
  BreakLoop();
  FadeOutAnimation();
}

void Tutorial_TapAnimation::BreakLoop() {
  Unsubscribe(TouchAnimationCompleted);
  Unsubscribe(ReleaseTouchAnimationCompleted);
}

void Tutorial_TapAnimation::FadeInAndTouch() {
  StopTweens();
  // A hand in full view presses at once, as on later passes of the loop, since a release does not
  // fade it. At an alpha of 0.4 it fades up first.
  if (thisImage->color.a == 1) return FirstMove();
  FadeHand(1, [this] { FirstMove(); });
}

void Tutorial_TapAnimation::FirstMove() {
  FadeCircles(1, 0.1f);
  Move(0.8f, stroke, TouchAnimationCompleted);
}

void Tutorial_TapAnimation::SecondMove() {
  StopTweens();
  FadeCircles(0);
  Move(1.2f, {}, ReleaseTouchAnimationCompleted);
}

void Tutorial_TapAnimation::FadeOutAnimation() {
  StopTweens();
  FadeHand(0);
  FadeCircles(0);
}

void Tutorial_TapAnimation::FadeOut() {
  // A running loop takes this event for a finished release and goes on to the next press, which
  // fades the hand back in.
  FadeHand(0, [this] { ReleaseTouchAnimationCompleted.Raise(); });
}

void Tutorial_TapAnimation::FadeOutWithoutFirstMove() {
  Tween().Stop();
  FadeHand(0);
}

void Tutorial_TapAnimation::Move(float scale, Vec2 position, Event<>& completed) {
  // Without a stroke the position is left alone. The hand may sit on the very object that a drag
  // hint slides, and a move to the origin would undo that slide.
  if (stroke != Vec2{}) {
    Tween().MoveTo(Vec3{position, 0},
                   {.seconds = kMoveSeconds, .ease = Ease::IN_OUT_QUAD, .realTime = true, .local = true});
  }
  // Completion hangs on the scaling because that runs with or without a stroke.
  Tween().ScaleTo(Vec3{scale},
                  {.seconds = kMoveSeconds, .realTime = true, .done = [&completed] { completed.Raise(); }});
}

// From where the hand stands: from 1 or 0, a hand stopped halfway through its fade would flash up to full first.
void Tutorial_TapAnimation::FadeHand(float alpha, std::function<void()> done) {
  const auto apply = [this](float value) { thisImage->color.a = value; };
  Tween().Value(thisImage->color.a, alpha, apply,
                {.seconds = 0.2f, .ease = Ease::LINEAR, .realTime = true, .done = std::move(done)});
}

// From where the circles stand, for the same reason as the hand.
void Tutorial_TapAnimation::FadeCircles(float alpha, float delay) {
  if (circle1->color.a == alpha) return;
  const auto apply = [this](float value) { circle1->color.a = circle2->color.a = value; };
  Tween(circle1->object)
      .Value(circle1->color.a, alpha, apply, {.seconds = 0.4f, .delay = delay, .ease = Ease::LINEAR, .realTime = true});
}

void Tutorial_TapAnimation::StopTweens() {
  Tween().Stop();
  // The fade of both circles runs on the first circle's object, so stopping the hand's own tweens
  // does not reach it.
  Tween(circle1->object).Stop();
}

void Tutorial_InteractiveTapController::Enabled() {
  tapAnimation = GetInChildren<Tutorial_TapAnimation>();
  TutorialActivator& zone = *tutFromActivator->tActivator;
  Listen(zone.ShouldActivateTutorial, &Tutorial_InteractiveTapController::ActivateTap);
  Listen(zone.ShouldDecolorize, &Tutorial_InteractiveTapController::Stop);
  Listen(TutorialActivator::ShouldDeactivateTutorial, &Tutorial_InteractiveTapController::Stop);
}

void Tutorial_InteractiveTapController::ActivateTap() {
  // A player who comes back within half a second of leaving would otherwise see the hand fade away for a whole tap.
  Tween().Stop("fader");
  tapAnimation->StartLoopingTouch();
}

void Tutorial_InteractiveTapController::Stop() {
  tapAnimation->StopLoopingTouch();
  Tween().Stop("fader");
  if (GetInChildren<Image>()->color.a == 0) return;
  Tween().FadeTo(0, {.seconds = 0.5f, .ease = Ease::IN_OUT_QUAD, .realTime = true, .name = "fader"});
}

}  // namespace sirrel

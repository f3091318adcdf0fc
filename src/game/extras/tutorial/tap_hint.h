#pragma once

#include "engine/ui/image.h"
#include "game/extras/tutorial/hint_panel.h"

namespace sirrel {

/// A hand that presses and lets go, with two circles round its fingertip. It moves on while time stands still.
class Tutorial_TapAnimation : public Behaviour {
 public:
  Ref<Image> circle1;
  Ref<Image> circle2;
  /// How far from its parent's origin it slides while it presses, which makes the tap a swipe.
  Vec2 stroke;
  SETTINGS(circle1, circle2, stroke)
  OPERATIONS(StartLoopingTouch, StopLoopingTouch, FadeOut, FadeOutWithoutFirstMove)

  Event<> TouchAnimationCompleted;
  Event<> ReleaseTouchAnimationCompleted;

  void StartLoopingTouch();
  void StopLoopingTouch();
  /// Shows the hand if need be, and presses.
  void FadeInAndTouch();
  /// Lets go.
  void SecondMove();
  /// Fades the hand and the circles.
  void FadeOutAnimation();
  /// Fades the hand alone, in place of a release.
  void FadeOut();
  void FadeOutWithoutFirstMove();

 private:
  void Enabled() override { thisImage = Get<Image>(); }
  void FirstMove();
  void Move(float scale, Vec2 position, Event<>& completed);
  void FadeHand(float alpha, std::function<void()> done = {});
  void FadeCircles(float alpha, float delay = 0);
  void StopTweens();
  void BreakLoop();

  Ref<Image> thisImage;
};

/// Runs the tap hint on or below its object while the character is in a hint panel's zone.
class Tutorial_InteractiveTapController : public Behaviour {
 public:
  Ref<Tutorial_FromActivator> tutFromActivator;
  SETTINGS(tutFromActivator)

 private:
  void Enabled() override;
  void ActivateTap();
  void Stop();

  Ref<Tutorial_TapAnimation> tapAnimation;
};

}  // namespace sirrel

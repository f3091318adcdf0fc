#pragma once

#include "game/extras/tutorial/tap_hint.h"
#include "game/world/draggable/draggable_object.h"

namespace sirrel {

/// A hand that presses, slides to a thing in the world, lets go and starts over, until the player begins that drag.
/// Its own object slides; the `Tutorial_TapAnimation` is on or below it.
class Tutorial_DragHint : public Behaviour {
 public:
  Ref<Object> animateTo;
  /// Where each pass begins; by default where the hint stood when it was last switched on. A thing rather than a place,
  /// because a party button's place moves with the screen's shape and a gleaming thing may have been moved since.
  Ref<Object> animateFrom;
  SETTINGS(animateTo, animateFrom)
  OPERATIONS(StartAnimation, StopAnimation)

  void StartAnimation();
  void StopAnimation();

 protected:
  Tutorial_DragHint(float arrivalDistance, float restSeconds)
      : arrivalDistance(arrivalDistance), restSeconds(restSeconds) {}

  void Enabled() override;
  /// That object's place in the space of the hint's canvas.
  virtual Vec2 Locate(const Object& target) const = 0;

 private:
  Routine _StartAnimation();
  Vec3 LocalPlaceOf(const Object& target) const;
  /// One frame of the slide; false once it has arrived.
  bool Slide();

  /// The slide ends when either axis is this close.
  const float arrivalDistance;
  const float restSeconds;
  Vec3 startPos;
  Ref<Tutorial_TapAnimation> tapAnimation;
  RoutineHandle _startAnimation;
};

/// On the screen: from a party button to where the companion can help.
class Tutorial_Party_Animation : public Tutorial_DragHint {
 public:
  Tutorial_Party_Animation() : Tutorial_DragHint(1, 1) {}

 private:
  void Enabled() override;
  Vec2 Locate(const Object& target) const override;
};

/// In the world: from a thing that the Queen can move to where it belongs.
class Tutorial_Telekinesis : public Tutorial_DragHint {
 public:
  Tutorial_Telekinesis() : Tutorial_DragHint(3, 0) {}

  Ref<Interactive_DraggableObject> draggable;
  SETTINGS(draggable)

 private:
  void Enabled() override;
  Vec2 Locate(const Object& target) const override { return target.Position().XY(); }
};

/// A trigger that starts either drag hint, once.
class Tutorial_Party : public Behaviour {
 public:
  Ref<Tutorial_Party_Animation> tutorialAnim;
  Ref<Tutorial_Telekinesis> telekinesis;
  SETTINGS(tutorialAnim, telekinesis)

  void TriggerEntered(Collider& other) override;
};

}  // namespace sirrel

#pragma once

#include "engine/scene/component.h"

namespace sirrel {

class DrawList;
struct Finger;

/// What an object of a canvas hands down to its own widgets and to those below it.
struct Inherited {
  float alpha = 1;
  bool interactable = true;
  bool blocksTouches = true;
  /// A change of place that is only drawn, such as a button giving way under a finger.
  Affine nudge = {};
};

/// A part of a canvas. It counts while it runs on or below an object with a `Canvas`.
class Widget : public Component {
 public:
  /// Its object's rectangle, in the object's own units: its `Box`, else its `Image`'s picture, else a point.
  Rect Area() const;

  virtual void HandDown(Inherited& /*inherited*/) const {}
  virtual void Draw(DrawList& /*list*/, const Affine& /*place*/, float /*alpha*/) {}
  /// Whether it takes a finger at that point of its object, which then reaches nothing behind it.
  virtual bool Catches(Vec2 /*localPoint*/) const { return false; }

  virtual bool HearsFingers() const { return false; }
  /// A finger that it caught has come down, or is gone. `over` tells whether it was lifted on this widget.
  virtual void FingerCame(const Finger& /*finger*/) {}
  virtual void FingerLeft(const Finger& /*finger*/, bool /*over*/) {}
};

}  // namespace sirrel

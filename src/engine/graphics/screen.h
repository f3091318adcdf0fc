#pragma once

#include "engine/core/math.h"

namespace sirrel {

/// The virtual screen: 1080 high, as wide as the window's shape allows, with its origin at the lower left.
class Screen {
 public:
  static constexpr float kHeight = 1080;

  /// 16:9 until it is fitted to a window.
  static float Width();
  static Vec2 Size() { return {Width(), kHeight}; }
  static float Aspect() { return Width() / kHeight; }

  /// Takes a window's shape, within 4:3 to 21:9.
  static void Fit(Vec2 windowSize);
  /// The part of a window that it fills, in the window's units; the rest is bars.
  static Rect Within(Vec2 windowSize);
  /// From a point of a window, measured from its upper left.
  static Vec2 FromWindow(Vec2 point, Vec2 windowSize);
};

}  // namespace sirrel

#pragma once

#include "engine/core/math.h"

namespace sirrel {

/// A finger in one tick. Positions are on the virtual screen.
struct Finger {
  enum class Phase { BEGAN, MOVED, STILL, ENDED, CANCELLED };

  int id = 0;
  Phase phase = Phase::BEGAN;
  Vec2 position = {};
  /// Where it came down.
  Vec2 start = {};
  /// It came down in this tick. A quick tap is new and has `ENDED` at once.
  bool isNew = true;
  /// A key makes its gesture. Its place means nothing, so it touches neither the canvas nor the world.
  bool standIn = false;
  /// Which press of the run this is: an id comes back with a later press, as the mouse's always does.
  int press = 0;

  /// This is its last tick.
  bool IsOver() const { return phase == Phase::ENDED || phase == Phase::CANCELLED; }
};

}  // namespace sirrel

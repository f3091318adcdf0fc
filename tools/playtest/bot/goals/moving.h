#pragma once

#include "playtest/bot/bot.h"

namespace sirrel {

/// How fast every character moves, in units a second on each axis.
inline constexpr float kPace = 6.5f;

/// -1, 0 or 1: the way to go to close that gap, with 0 once one more tick would overshoot.
float Towards(float gap);
inline Vec2 Towards(Vec2 gap) { return {Towards(gap.x), Towards(gap.y)}; }

/// Runs to the place's x, or flies to its x and y, and stops there.
void GoTo(Bot& bot, const Place& place);

/// How to make one jump.
struct Leap {
  /// Runs until this x and jumps there; without it, jumps at once.
  std::optional<float> from{};
  /// Steers for this x in the air; without it, straight up.
  std::optional<Place> to{};
  /// Jumps again this many seconds after the first.
  std::optional<float> again{};
  /// Goes straight up until the character's origin is this high, to get round an overhang.
  std::optional<float> clear{};
  FIELDS(from, to, again, clear)
};

/// Ends on landing.
void Jump(Bot& bot, const Leap& leap);

}  // namespace sirrel

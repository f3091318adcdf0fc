/*
 * Finds a track's keyed value at a moment by stepping, easing or curving between the keys around
 * it.
 */
#include "engine/animation/track.h"

#include "engine/timing/curve.h"
#include "engine/timing/time.h"

namespace sirrel {

float Track::KeyedAt(float time, float cycle, float rest) const {
  const int count = static_cast<int>(keys.size());
  if (count == 1) return keys.front().value.value_or(rest);
  const auto index = [&](int i) { return cycle > 0 ? (i + count) % count : std::clamp(i, 0, count - 1); };
  const auto point = [&](int i) {
    const Key& key = keys[index(i)];
    // With a cycle of 2 and keys at 0.5 and 1.5, point(-1) is the last key moved to -0.5.
    const float lap = i < 0 ? -cycle : (i >= count ? cycle : 0);
    return Vec2{key.time + lap, key.value.value_or(rest)};
  };

  // A key counts as reached slightly early, so rounding cannot delay a step.
  const int next = static_cast<int>(std::ranges::upper_bound(keys, time + Time::kSlack, {}, &Key::time) - keys.begin());
  const Key& goal = keys[index(next)];
  const Vec2 from = point(next - 1);
  const Vec2 to = point(next);
  if (goal.step) return from.y;
  if (goal.ease) return Lerp(from.y, to.y, Eased(*goal.ease, InverseLerp(from.x, to.x, time)));
  return SmoothlyBetween(point(next - 2), from, to, point(next + 1), time);
}

}  // namespace sirrel

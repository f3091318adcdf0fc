#include "engine/animation/track.h"

#include "engine/timing/time.h"

namespace sirrel {
namespace {

/// Level at a peak and beside a hold, so that a curve never overshoots its keys.
float Slope(Vec2 before, Vec2 key, Vec2 after) {
  const Vec2 in = key - before;
  const Vec2 out = after - key;
  return in.y * out.y <= 0 ? 0 : 2 / (in.x / in.y + out.x / out.y);
}

}  // namespace

float Track::KeyedAt(float time, float cycle, float rest) const {
  const int count = static_cast<int>(keys.size());
  if (count == 1) return keys.front().value.value_or(rest);
  const auto index = [&](int i) { return cycle > 0 ? (i + count) % count : std::clamp(i, 0, count - 1); };
  const auto point = [&](int i) {
    const Key& key = keys[index(i)];
    const float lap = i < 0 ? -cycle : (i >= count ? cycle : 0);
    return Vec2{key.time + lap, key.value.value_or(rest)};
  };

  const int next = static_cast<int>(std::ranges::upper_bound(keys, time + Time::kSlack, {}, &Key::time) - keys.begin());
  const Key& goal = keys[index(next)];
  const Vec2 from = point(next - 1);
  const Vec2 to = point(next);
  const float t = InverseLerp(from.x, to.x, time);
  if (goal.step) return from.y;
  if (goal.ease) return Lerp(from.y, to.y, Eased(*goal.ease, t));
  const float leaving = Slope(point(next - 2), from, to);
  const float arriving = Slope(from, to, point(next + 1));
  return Lerp(from.y, to.y, t * t * (3 - 2 * t)) + (to.x - from.x) * t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

}  // namespace sirrel

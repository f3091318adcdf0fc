/*
 * Evaluates a curve through keys sorted by time: At finds the two keys around the moment and joins
 * them with a cubic whose end slopes come from the neighbouring keys.
 */
#include "engine/timing/curve.h"

namespace sirrel {
namespace {

float Slope(Vec2 before, Vec2 key, Vec2 after) {
  const Vec2 in = key - before;
  const Vec2 out = after - key;
  // The harmonic mean of the two slopes: 1 and 3 give 1.5. The test also keeps a zero out of the
  // divisions.
  return in.y * out.y <= 0 ? 0 : 2 / (in.x / in.y + out.x / out.y);
}

}  // namespace

float SmoothlyBetween(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float time) {
  const float t = InverseLerp(from.x, to.x, time);
  const float leaving = Slope(before, from, to);
  const float arriving = Slope(from, to, after);
  return Lerp(from.y, to.y, t * t * (3 - 2 * t)) + (to.x - from.x) * t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

float Curve::At(float time) const {
  if (keys.empty()) return 0;
  const size_t next = std::ranges::upper_bound(keys, time, {}, &Vec2::x) - keys.begin();
  if (next == 0) return keys.front().y;
  if (next == keys.size()) return keys.back().y;
  // The first and last key stand in as their own neighbours, which makes Slope 0 there.
  const Vec2 before = keys[next < 2 ? 0 : next - 2];
  const Vec2 after = keys[std::min(next + 1, keys.size() - 1)];
  return SmoothlyBetween(before, keys[next - 1], keys[next], after, time);
}

void ReadSetting(Setting setting, Curve& value) {
  ReadSetting(setting, value.keys);
  if (std::ranges::adjacent_find(value.keys, std::greater_equal{}, &Vec2::x) != value.keys.end()) {
    setting.node.Reject("a curve's times must rise");
  }
}

}  // namespace sirrel

#include "engine/timing/curve.h"

namespace sirrel {

float Curve::SlopeAt(size_t key) const {
  if (key == 0 || key + 1 == keys.size()) return 0;
  const Vec2 in = keys[key] - keys[key - 1];
  const Vec2 out = keys[key + 1] - keys[key];
  return in.y * out.y <= 0 ? 0 : 2 / (in.x / in.y + out.x / out.y);
}

float Curve::At(float time) const {
  if (keys.empty()) return 0;
  const size_t next = std::ranges::upper_bound(keys, time, {}, &Vec2::x) - keys.begin();
  if (next == 0) return keys.front().y;
  if (next == keys.size()) return keys.back().y;
  const Vec2 from = keys[next - 1];
  const Vec2 to = keys[next];
  const float t = InverseLerp(from.x, to.x, time);
  const float bend = (to.x - from.x) * t * (1 - t) * (SlopeAt(next - 1) * (1 - t) - SlopeAt(next) * t);
  return Lerp(from.y, to.y, t * t * (3 - 2 * t)) + bend;
}

void ReadSetting(Setting setting, Curve& value) {
  ReadSetting(setting, value.keys);
  if (std::ranges::adjacent_find(value.keys, std::greater_equal{}, &Vec2::x) != value.keys.end()) {
    setting.node.Reject("a curve's times must rise");
  }
}

}  // namespace sirrel

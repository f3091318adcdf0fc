#pragma once

#include <vector>

#include "engine/core/settings.h"

namespace sirrel {

/// The value at `time` on a smooth curve from the key `from` to the key `to`, each (time, value), between their
/// neighbours. It is level at a peak and beside a hold, so it never overshoots.
float SmoothlyBetween(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float time);

/// A setting that gives a value for each moment: `[[time, value], ...]`, joined smoothly and level beyond the ends.
class Curve {
 public:
  /// 0 for a curve without keys.
  float At(float time) const;

 private:
  friend void ReadSetting(Setting setting, Curve& value);

  std::vector<Vec2> keys;
};

}  // namespace sirrel

#pragma once

#include <vector>

#include "engine/core/settings.h"

namespace sirrel {

/// A setting that gives a value for each moment: `[[time, value], ...]`, joined smoothly and level beyond the ends.
class Curve {
 public:
  /// 0 for a curve without keys.
  float At(float time) const;

 private:
  friend void ReadSetting(Setting setting, Curve& value);

  /// 0 at the ends and at peaks, so that the curve never overshoots a key there.
  float SlopeAt(size_t key) const;

  std::vector<Vec2> keys;
};

}  // namespace sirrel

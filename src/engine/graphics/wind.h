#pragma once

#include "engine/core/math.h"
#include "engine/timing/time.h"

namespace sirrel {

/// Leans a plant that grows at `x` about its origin, by up to `degrees` either way. Gusts travel along the level.
inline Affine Swayed(float degrees, float x) {
  if (degrees == 0) return {};
  const double now = Time::Now();
  const auto gust = float(0.7 * std::sin(now * 1.3 - x * 0.45) + 0.3 * std::sin(now * 2.9 + x * 2.3));
  return {{1, 0}, {Radians(degrees) * gust, 1}, {}};
}

}  // namespace sirrel

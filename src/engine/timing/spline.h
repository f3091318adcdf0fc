#pragma once

#include <vector>

#include "engine/core/math.h"

namespace sirrel {

/// A smooth curve through points, walked at an even pace.
class Spline {
 public:
  /// Needs at least one point.
  explicit Spline(const std::vector<Vec3>& points);

  float Length() const { return distances.back(); }
  /// The point at that share of the length, clamped to the ends.
  Vec3 At(float share) const;

 private:
  std::vector<Vec3> samples;
  std::vector<float> distances;
};

}  // namespace sirrel

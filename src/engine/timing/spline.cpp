/*
 * Samples a smooth curve through the given points once, noting the distance covered up to each
 * sample. At searches those distances, so equal steps in `share` cover equal lengths along the
 * samples.
 */
#include "engine/timing/spline.h"

namespace sirrel {
namespace {

constexpr int kSamplesPerSpan = 24;

Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
  const Vec3 square = 2 * before - 5 * from + 4 * to - after;
  const Vec3 cube = 3 * (from - to) + after - before;
  return from + (to - before + (square + cube * t) * t) * (t / 2);
}

}  // namespace

// Needs at least one point, as it reads the first without a check.
Spline::Spline(const std::vector<Vec3>& points) : samples{points.front()}, distances{0} {
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec3 from = points[i];
    const Vec3 to = points[i + 1];
    // An end without a neighbour gets a mirrored one: from 0 to 10, the point before is -10.
    const Vec3 before = i > 0 ? points[i - 1] : 2 * from - to;
    const Vec3 after = i + 2 < points.size() ? points[i + 2] : 2 * to - from;
    for (int step = 1; step <= kSamplesPerSpan; ++step) {
      const float t = static_cast<float>(step) / kSamplesPerSpan;
      const Vec3 sample = step == kSamplesPerSpan ? to : CatmullRom(before, from, to, after, t);
      distances.push_back(distances.back() + Distance(samples.back(), sample));
      samples.push_back(sample);
    }
  }
}

Vec3 Spline::At(float share) const {
  const float distance = Clamp01(share) * Length();
  // The first distance greater than the one sought, so the span below is never empty, even where
  // points repeat.
  const size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
  if (next == distances.size()) return samples.back();
  return Lerp(samples[next - 1], samples[next], InverseLerp(distances[next - 1], distances[next], distance));
}

}  // namespace sirrel

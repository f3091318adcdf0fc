#pragma once

#include <vector>

#include "engine/core/settings.h"

namespace sirrel {

class Random;

/// A setting from which each particle draws its own number: `[least, most]`, or one number.
struct Spread {
  float least = 0;
  float most = 0;

  float Draw(Random& random) const;
};

void ReadSetting(Setting setting, Spread& value);

/// The value at the share `t` of the way along evenly spaced stops, of which there must be some.
template <class T>
T Along(const std::vector<T>& stops, float t) {
  const float place = Clamp01(t) * static_cast<float>(stops.size() - 1);
  const auto index = static_cast<size_t>(place);
  return Lerp(stops[index], stops[std::min(index + 1, stops.size() - 1)], place - static_cast<float>(index));
}

/// One particle as it was born. Its whole flight follows from this, so nothing is stepped.
struct Particle {
  double born = 0;
  float life = 0;
  Vec2 origin;
  Vec2 velocity;
  float size = 0;
  float angle = 0;
  float spin = 0;
  /// Sets it apart in its wandering and twinkling.
  float phase = 0;
  Color color;
  int picture = 0;
};

}  // namespace sirrel

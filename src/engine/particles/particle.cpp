/*
 * Draws a particle's number from its range, and reads such a range with its ends put in order.
 */
#include "engine/particles/particle.h"

#include "engine/core/random.h"

namespace sirrel {

// Equal ends leave the random sequence untouched.
float Spread::Draw(Random& random) const { return least == most ? least : random.Between(least, most); }

void ReadSetting(Setting setting, Spread& value) {
  const auto ends = ReadAs<Vec2>(setting.node);
  value = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

}  // namespace sirrel

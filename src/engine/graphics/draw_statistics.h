#pragma once

#include <cstddef>

namespace sirrel {

/// What one picture cost.
struct DrawStatistics {
  int drawCalls = 0;
  size_t quads = 0;
  /// The pixels filled, in whole screens.
  float screens = 0;
  size_t texturePixels = 0;
};

}  // namespace sirrel

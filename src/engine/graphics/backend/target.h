#pragma once

#include <array>

#include "engine/graphics/bitmap.h"

namespace sirrel {

/// A picture in memory that takes the window's place for as long as it lives.
class Target {
 public:
  Target(int width, int height);
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;
  ~Target();

  /// False when the size is more than the context can do.
  bool Usable() const;
  Bitmap Read() const;

 private:
  int width;
  int height;
  int previous = 0;
  unsigned framebuffer = 0;
  std::array<unsigned, 2> buffers{};
};

/// Draws into `width` by `height` pixels in the middle of a surface from here on, and blacks out the rest.
void FrameViewport(int surfaceWidth, int surfaceHeight, int width, int height);

}  // namespace sirrel

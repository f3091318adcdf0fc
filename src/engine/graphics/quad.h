#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/graphics/bitmap.h"

namespace sirrel {

class BitmapSource;

/// What drawing has to do with the mask. Starting to WRITE wipes the mask written before.
enum class Masking : uint8_t { NONE, INSIDE, OUTSIDE, WRITE };

/// An upright rectangle of the picture being drawn, in pixels from its lower left.
struct PixelBox {
  float left = 0, bottom = 0, right = 0, top = 0;

  bool Empty() const { return left >= right || bottom >= top; }
  float Area() const { return Empty() ? 0 : (right - left) * (top - bottom); }
  PixelBox Within(const PixelBox& other) const {
    return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
            std::min(top, other.top)};
  }
};

/// The one thing that the back end draws. A triangle repeats its last corner.
struct Quad {
  /// Its colour is `texel * multiply + add * texel.a`, with premultiplied alpha.
  struct Corner {
    float x, y;  ///< In pixels.
    float u, v;  ///< 0 to 1 across the source, from its upper left.
    Pixel multiply;
    Pixel add;
  };
  /// The red, green and blue of `multiply` that leave a texel as it is; higher ones brighten it.
  static constexpr float kUnchanged = 128;
  static constexpr int kMostHalvings = 3;
  /// Which tile of a large source it shows, once the back end has cut it up. By default, the whole source.
  struct Tile {
    uint8_t column = UINT8_MAX, row = UINT8_MAX;

    bool operator==(const Tile&) const = default;
  };

  std::array<Corner, 4> corners;
  const BitmapSource* source = nullptr;  ///< None for plain colour.
  uint8_t halvings = 0;                  ///< How often the source is halved to suit its size on the screen.
  Masking masking = Masking::NONE;
  bool opaque = false;
  /// An upright rectangle of one colour, which can be cut up: corner 1 lies beside corner 0, and corner 2 opposite.
  bool upright = false;
  /// A parallelogram of one colour, whose u changes from corner 0 to 1 and whose v changes from corner 1 to 2.
  bool even = false;
  Tile tile = {};

  PixelBox Box() const {
    const auto& [a, b, c, d] = corners;
    return {std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y}), std::max({a.x, b.x, c.x, d.x}),
            std::max({a.y, b.y, c.y, d.y})};
  }
};

/// A part of the picture in which nothing of the first `quadsBehind` quads shows.
struct Occluder {
  PixelBox box;
  size_t quadsBehind = 0;
};

}  // namespace sirrel

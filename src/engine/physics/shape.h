#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace sirrel {

/// Any collider's form: a line through `points`, thickened by `radius`, and filled if it is `closed`.
/// One point makes a disc and two a capsule; with none it is nowhere.
struct Shape {
  std::vector<Vec2> points{};
  float radius = 0;
  bool closed = false;

  /// Where a ray meets a shape.
  struct Crossing {
    float distance;
    Vec2 normal;
  };

  static Shape Through(std::vector<Vec2> points, const Affine& placement, bool closed);

  Rect Bounds() const;
  bool Contains(Vec2 point) const;
  /// Whether the two come within `margin` of each other.
  bool Touches(const Shape& other, float margin = 0) const;
  /// `direction` has length 1. A ray that starts inside meets it at once, head on.
  std::optional<Crossing> Cast(Vec2 from, Vec2 direction, float length) const;
  /// Its border as a line to draw, which ends where it began unless the shape is an open line.
  std::vector<Vec2> Border() const;
};

}  // namespace sirrel

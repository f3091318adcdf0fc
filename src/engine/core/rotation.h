#pragma once

#include "engine/core/math.h"

namespace sirrel {

/// A turn in space, as a unit quaternion.
struct Rotation {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  /// Degrees about z, then about x, then about y.
  static Rotation FromAngles(Vec3 degrees);
  static Rotation AboutZ(float degrees) { return FromAngles({0, 0, degrees}); }

  /// Each from 0 up to 360, and rounded to a thousandth so that a half turn reads as exactly 180.
  Vec3 Angles() const;
  Rotation Inverse() const { return {-x, -y, -z, w}; }
  /// `inner` first, then this.
  Rotation operator*(const Rotation& inner) const;
  Vec3 operator*(Vec3 vector) const;
  bool operator==(const Rotation&) const = default;
};

/// Along the shortest arc; `t` is clamped to 0..1.
Rotation Slerp(const Rotation& from, const Rotation& to, float t);

}  // namespace sirrel

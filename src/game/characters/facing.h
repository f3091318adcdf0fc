#pragma once

#include "engine/scene/object.h"

namespace sirrel {

/// Figures are drawn facing right, and face left by a half turn about y.
inline bool FacesLeft(const Object& figure) { return (figure.WorldRotation() * Vec3{1, 0, 0}).x < 0; }
inline Vec2 Ahead(const Object& figure) { return {FacesLeft(figure) ? -1.0f : 1.0f, 0}; }
inline void Face(Object& figure, bool left) {
  if (FacesLeft(figure) != left) figure.SetAngles({0, left ? 180.0f : 0.0f, 0});
}

}  // namespace sirrel

#pragma once

#include "engine/physics/presence.h"

namespace sirrel {

/// One of the solver's contacts, as one of its two bodies feels it.
struct Bearing {
  Bearing(b2Contact& contact, const b2Body& own);

  /// No steeper than can be stood on.
  bool IsFloor() const { return normal.y > kFloor; }
  bool IsCeiling() const { return normal.y < -kFloor; }

  static constexpr float kFloor = 0.55f;

  /// The way in which the body is pushed.
  Vec2 normal;
  Vec2 point;
  float depth = 0;
};

inline Presence& PresenceOf(b2Fixture* fixture) { return *reinterpret_cast<Presence*>(fixture->GetUserData().pointer); }

}  // namespace sirrel

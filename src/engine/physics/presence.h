#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace sirrel {

/// What the physics world knows of one running collider.
struct Presence {
  Collider& collider;
  /// Rises with each collider that is enabled, and so orders reports and answers.
  int serial;

  // As of the last refresh.
  Shape shape{};
  Ref<Body> body{};
  int proxy = b2_nullNode;

  // Which of the world's lists it waits in.
  bool stale = false;
  bool unsolved = false;
  bool unscanned = false;

  /// The solver's body that holds its fixtures: its `Body`'s, or else a static one of its own.
  b2Body* holder = nullptr;
  bool ownsHolder = false;
  std::vector<b2Fixture*> fixtures{};
  /// The shape that the fixtures have, in the holder's frame.
  Shape fitted{};
  bool fittedAsDynamic = false;
};

inline b2Vec2 ToSolver(Vec2 value) { return {value.x, value.y}; }
inline Vec2 FromSolver(b2Vec2 value) { return {value.x, value.y}; }

}  // namespace sirrel

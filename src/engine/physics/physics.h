#pragma once

#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace sirrel {

/// What a ray has met; false if nothing.
struct RayHit {
  Ref<Collider> collider{};
  Vec2 point{};
  Vec2 normal{};
  float distance = 0;

  explicit operator bool() const { return static_cast<bool>(collider); }
};

/// Questions about the running colliders, triggers included. Lists come in the order in which they were enabled.
class Physics {
 public:
  static constexpr float kGravity = 9.81f;

  /// The nearest hit. A ray that starts inside a collider hits it there; one with no direction tests only its start.
  static RayHit Raycast(Vec2 from, Vec2 direction, float length, LayerSet layers = LayerSet::All());
  static std::vector<Ref<Collider>> AtPoint(Vec2 point, LayerSet layers = LayerSet::All());
  static std::vector<Ref<Collider>> Overlapping(const Shape& shape, LayerSet layers = LayerSet::All());
  static std::vector<Ref<Collider>> Overlapping(const Rect& area, LayerSet layers = LayerSet::All());
  /// Every one of them, for maps: draw `WorldShape().Border()`.
  static std::vector<Ref<Collider>> AllColliders();

  /// Makes the two pass through each other unreported, or meet again.
  static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
  /// By the table in content/scenes/layers.yaml.
  static bool LayersMeet(Layer a, Layer b);

  /// The tick's phase: the solver, then the contacts.
  static void Step();
  /// After tweens and animation: moves riders with their platforms, so that they are never seen a tick behind.
  static void CarryRiders();
};

}  // namespace sirrel

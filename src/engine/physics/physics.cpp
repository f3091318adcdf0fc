/*
 * Answers questions about the colliders in the current physics world and passes the tick's physics
 * phases on to it. Queries first fetch the presences near a rectangle, then filter them by layer
 * and test their exact shapes. The layer table is separate: it decides which colliders may meet,
 * not what a query finds.
 */
#include "engine/physics/physics.h"

#include <array>

#include "engine/physics/physics_world.h"
#include "engine/timing/time.h"

namespace sirrel {
namespace {

/// Further than any level reaches.
constexpr float kFar = 1e4f;

/// For each layer, those that it is willing to meet.
std::array<LayerSet, 32> ReadLayerTable() {
  std::array<LayerSet, 32> table;
  // A layer that isn't listed is willing to meet them all.
  table.fill(LayerSet::All());
  if (const Node* listed = Node::Load("scenes/layers").Find("meetsOnly")) {
    for (const auto& [name, others] : ReadAs<Named<LayerSet>>(*listed)) table[Layer(name).Index()] = others;
  }
  return table;
}

template <class Test>
std::vector<Ref<Collider>> Select(const Rect& area, LayerSet layers, Test test) {
  std::vector<Ref<Collider>> selected;
  for (const Presence* presence : PhysicsWorld::Current().Near(area)) {
    // The cheap layer test comes first and spares the shape test for layers that weren't asked
    // for.
    if (layers.Has(presence->collider.object->layer) && test(presence->shape)) {
      selected.emplace_back(presence->collider);
    }
  }
  return selected;
}

}  // namespace

RayHit Physics::Raycast(Vec2 from, Vec2 direction, float length, LayerSet layers) {
  direction = Normalized(direction);
  // An infinite length would turn into NaN when multiplied by a zero component of the direction,
  // and spoil the search rectangle.
  length = std::min(length, kFar);
  RayHit hit;
  for (const Presence* presence : PhysicsWorld::Current().Near(Rect{from, from}.Including(from + direction * length))) {
    if (!layers.Has(presence->collider.object->layer)) continue;
    const auto crossing = presence->shape.Cast(from, direction, length);
    // `Near` promises no order here, so all candidates are cast against and the nearest crossing
    // wins; at equal distances the first one found stays.
    if (crossing && (!hit || crossing->distance < hit.distance)) {
      hit = {presence->collider, from + direction * crossing->distance, crossing->normal, crossing->distance};
    }
  }
  return hit;
}

std::vector<Ref<Collider>> Physics::AtPoint(Vec2 point, LayerSet layers) {
  return Select({point, point}, layers, [&](const Shape& shape) { return shape.Contains(point); });
}

std::vector<Ref<Collider>> Physics::Overlapping(const Shape& shape, LayerSet layers) {
  return Select(shape.Bounds(), layers, [&](const Shape& other) { return shape.Touches(other); });
}

std::vector<Ref<Collider>> Physics::Overlapping(const Rect& area, LayerSet layers) {
  // The corners run round the rectangle in order, as a closed outline needs.
  const Shape box{.points = {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}}, .closed = true};
  return Overlapping(box, layers);
}

std::vector<Ref<Collider>> Physics::AllColliders() {
  return Select(Rect{}.Grown(kFar), LayerSet::All(), [](const Shape& shape) { return !shape.points.empty(); });
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) { PhysicsWorld::Current().Ignore(a, b, ignore); }

bool Physics::LayersMeet(Layer a, Layer b) {
  // Read on the first call and kept for the rest of the run.
  static const std::array<LayerSet, 32> table = ReadLayerTable();
  // Both sides must agree. If A lists only B, but B lists only C, then A and B pass through each
  // other.
  return table[a.Index()].Has(b) && table[b.Index()].Has(a);
}

void Physics::CarryRiders() { PhysicsWorld::Current().FollowObjects(); }

void Physics::Step() { PhysicsWorld::Current().Step(Time::Delta()); }

}  // namespace sirrel

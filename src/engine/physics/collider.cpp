/*
 * Turns collider settings into world shapes and keeps the physics world informed of them. Enabling
 * and disabling enter and remove a collider, a change of place or size is noted through `Moved`,
 * and destruction ends its contacts. `WorldShape` calls `Trace` with a placement that already
 * includes the offset, so the traces work around their own origin.
 */
#include "engine/physics/collider.h"

#include "engine/physics/body.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/outline.h"

namespace sirrel {

REGISTER(BoxCollider)
REGISTER(CircleCollider)
REGISTER(CapsuleCollider)
REGISTER(PolygonCollider)
REGISTER(OutlineCollider)
REGISTER(EdgeCollider)

Ref<Body> Collider::AttachedBody() const {
  // The climb passes over a body that isn't running, so the collider then belongs to the next
  // running one above it.
  for (Ref<Object> each = object; each; each = each->Parent()) {
    if (const Ref<Body> body = each->Get<Body>(); body && body->IsRunning()) return body;
  }
  return nullptr;
}

void Collider::Enabled() { PhysicsWorld::Current().Add(*this); }

void Collider::Disabled() { PhysicsWorld::Current().Remove(*this); }

void Collider::Destroyed() { PhysicsWorld::Current().contacts.Forget(*this); }

void Collider::Moved() {
  // A collider without a record has nothing to mark as changed.
  if (presence != nullptr) PhysicsWorld::Current().NoteChange(*presence);
}

Shape BoxCollider::Trace(const Affine& placement) const {
  const Vec2 half = size / 2;
  return Shape::Through({-half, {half.x, -half.y}, half, {-half.x, half.y}}, placement, true);
}

Shape CircleCollider::Trace(const Affine& placement) const {
  // Under a scale of (2, 3), a radius of 0.5 becomes 1.5.
  return {.points = {placement.origin}, .radius = radius * std::max(Length(placement.x), Length(placement.y))};
}

Shape CapsuleCollider::Trace(const Affine& placement) const {
  Vec2 along = placement.y * (size.y / 2);
  Vec2 across = placement.x * (size.x / 2);
  if (Length(across) > Length(along)) std::swap(along, across);
  // The end centres lie one radius short of the tips. A size of (1, 2) gives centres at 0.5 above
  // and below the middle with radius 0.5, so the whole is still 2 high.
  const Vec2 end = along - Normalized(along) * Length(across);
  return {.points = {placement.origin - end, placement.origin + end}, .radius = Length(across)};
}

void PolygonCollider::Built() {
  if (points.size() < 3) throw Fault("a polygon needs three points or more");
}

Shape PolygonCollider::Trace(const Affine& placement) const { return Shape::Through(points, placement, true); }

void OutlineCollider::Built() {
  if (!Get<Outline>()) throw Fault("it needs an Outline on the same object");
}

Shape OutlineCollider::Trace(const Affine& placement) const {
  // Once the polygon has points it is kept, and later traces don't ask the `Outline` again.
  if (const Ref<Outline> outline = Get<Outline>(); outline && polygon.empty()) polygon = outline->Polygon();
  return Shape::Through(polygon, placement, true);
}

void EdgeCollider::Built() {
  if (points.size() < 2) throw Fault("an edge needs two points or more");
}

Shape EdgeCollider::Trace(const Affine& placement) const { return Shape::Through(points, placement, false); }

}  // namespace sirrel

/*
 * Stores the local pose and derives the world pose from it only when someone reads it. Setters
 * mark the object and everything below it stale, and World recomputes on the next read. The
 * setters for world values convert through the parent and then go through the local ones. Several
 * moves between two reads therefore cost one recomputation and one call of Moved.
 */
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace sirrel {
namespace {

float Divide(float value, float by) { return by == 0 ? 0 : value / by; }

/// A number that is not finite would spread to everything below the object, and the solver aborts on it.
void RequireFinite(const Object& object, float sum, const char* what) {
  // One infinite or NaN part makes the sum not finite, so a single test covers them all.
  if (!std::isfinite(sum)) throw Fault(object.Path() + " was given a " + what + " that is not finite");
}

// The signed volume of the box that three vectors span: 24 for axes of 2, 3 and 4 at right angles.
float Volume(Vec3 a, Vec3 b, Vec3 c) {
  return Dot(a, {b.y * c.z - b.z * c.y, b.z * c.x - b.x * c.z, b.x * c.y - b.y * c.x});
}

}  // namespace

void Object::SetLocalPosition(Vec3 value) {
  if (value == localPosition) return;
  RequireFinite(*this, value.x + value.y + value.z, "position");
  localPosition = value;
  MarkMoved();
}

void Object::SetLocalRotation(const Rotation& value) {
  if (value == localRotation) return;
  RequireFinite(*this, value.x + value.y + value.z + value.w, "rotation");
  localRotation = value;
  MarkMoved();
}

void Object::SetLocalScale(Vec3 value) {
  if (value == localScale) return;
  RequireFinite(*this, value.x + value.y + value.z, "scale");
  localScale = value;
  MarkMoved();
}

void Object::SetPosition(Vec3 value) { SetLocalPosition(parent->ToLocal(value)); }

void Object::SetWorldRotation(const Rotation& value) { SetLocalRotation(parent->WorldRotation().Inverse() * value); }

Vec3 Object::ToWorld(Vec3 localPoint) const {
  const Pose& pose = World();
  return pose.origin + pose.x * localPoint.x + pose.y * localPoint.y + pose.z * localPoint.z;
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
  const Pose& pose = World();
  const Vec3 offset = worldPoint - pose.origin;
  // Cramer's rule: each coordinate is the volume with that axis replaced by the offset, over the
  // whole volume. With axes of length 2, 1 and 1, an offset of 6 along the first gives 6 / 2 = 3.
  if (const float volume = Volume(pose.x, pose.y, pose.z); std::abs(volume) > 1e-20f) {
    const Vec3 shares{Volume(offset, pose.y, pose.z), Volume(pose.x, offset, pose.z), Volume(pose.x, pose.y, offset)};
    return shares / volume;
  }
  // With an axis flattened there is no volume to divide by, so the offset is projected on each
  // axis separately.
  const auto along = [offset](Vec3 axis) { return Divide(Dot(offset, axis), Dot(axis, axis)); };
  return {along(pose.x), along(pose.y), along(pose.z)};
}

void Object::Recompute() const {
  stale = false;
  // The top object keeps the default pose, whatever its local values are.
  if (parent == nullptr) return;
  // This freshens stale ancestors too, which keeps the rule MarkMoved relies on: nothing fresh
  // lies below something stale.
  const Pose& outer = parent->World();
  const auto axis = [&](Vec3 own) {
    const Vec3 turned = localRotation * own;
    return outer.x * turned.x + outer.y * turned.y + outer.z * turned.z;
  };
  world = {.x = axis({localScale.x, 0, 0}),
           .y = axis({0, localScale.y, 0}),
           .z = axis({0, 0, localScale.z}),
           .origin = parent->ToWorld(localPosition),
           .rotation = outer.rotation * localRotation,
           .scale = outer.scale * localScale};
}

void Object::MarkMoved() {
  // Everything below a stale object is stale already, and has been told.
  if (stale) return;
  stale = true;
  for (const auto& child : children) child->MarkMoved();
  for (const auto& component : components) component->Moved();
}

}  // namespace sirrel

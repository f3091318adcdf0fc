#pragma once

#include <vector>

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace sirrel {

class Body;
struct Presence;

/// A shape that follows its object, and either blocks bodies or, as a trigger, reports what overlaps it.
///
/// A solid collider that is moved through its object pushes the bodies in its way and carries those that stand on it.
/// A change of its object's layer counts for triggers once either side has moved.
class Collider : public Component {
 public:
  /// Two colliders rub by the geometric mean of their frictions, and bounce by the greater bounciness.
  float friction = 0.4f;
  float bounciness = 0;
  /// Blocks only what comes down onto it.
  bool oneWay = false;

  Vec2 Offset() const { return offset; }
  void SetOffset(Vec2 value) { Change(offset, value); }
  bool IsTrigger() const { return trigger; }
  void SetTrigger(bool value) { Change(trigger, value); }

  /// The nearest running body at or above it, if any.
  Ref<Body> AttachedBody() const;
  /// Where it is now, also while it is disabled.
  Shape WorldShape() const { return Trace(object->Placement() * Affine{.origin = offset}); }
  Rect Bounds() const { return WorldShape().Bounds(); }

 protected:
  /// Its shape, with its own plane mapped by `placement`.
  virtual Shape Trace(const Affine& placement) const = 0;

  template <class T>
  void Change(T& member, const T& value) {
    if (member == value) return;
    member = value;
    Moved();
  }

 private:
  friend class PhysicsWorld;

  void Enabled() override;
  void Disabled() override;
  void Destroyed() override;
  void Moved() override;
  void Reparented() override { Moved(); }

  Vec2 offset;
  bool trigger = false;
  SETTINGS(offset, trigger, friction, bounciness, oneWay)

  /// The world's record of it, while it runs.
  Presence* presence = nullptr;
};

/// A rectangle around its offset.
class BoxCollider : public Collider {
 public:
  Vec2 Size() const { return size; }
  void SetSize(Vec2 value) { Change(size, value); }

 private:
  Shape Trace(const Affine& placement) const override;

  Vec2 size{1, 1};
  SETTINGS(size)
};

/// A disc. Under an uneven scale it takes the greater one.
class CircleCollider : public Collider {
 private:
  Shape Trace(const Affine& placement) const override;

  float radius = 0.5f;
  SETTINGS(radius)
};

/// A rectangle whose two shorter sides are half circles.
class CapsuleCollider : public Collider {
 public:
  Vec2 Size() const { return size; }
  void SetSize(Vec2 value) { Change(size, value); }

 private:
  Shape Trace(const Affine& placement) const override;

  Vec2 size{1, 2};
  SETTINGS(size)
};

/// A filled polygon, in either winding. On a dynamic body, all of it must be visible from its middle.
class PolygonCollider : public Collider {
 private:
  void Built() override;
  Shape Trace(const Affine& placement) const override;

  std::vector<Vec2> points;
  SETTINGS(points)
};

/// The ground that the `Outline` on its object describes: one chain, with no seam to snag on.
class OutlineCollider : public Collider {
 private:
  void Built() override;
  Shape Trace(const Affine& placement) const override;

  /// Traced when it is first needed.
  mutable std::vector<Vec2> polygon;
};

/// An open line that blocks from both sides.
class EdgeCollider : public Collider {
 private:
  void Built() override;
  Shape Trace(const Affine& placement) const override;

  std::vector<Vec2> points;
  SETTINGS(points)
};

}  // namespace sirrel

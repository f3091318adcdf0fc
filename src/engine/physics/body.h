#pragma once

#include "engine/scene/component.h"

namespace sirrel {

/// DYNAMIC falls and is pushed, KINEMATIC moves only by its velocity, STATIC stays where its object is put.
NAMED_ENUM(BodyType, DYNAMIC, KINEMATIC, STATIC)

/// Lets the solver move its object. The colliders on and below the object are its own, down to the next body.
///
/// Every member may be changed at any time and counts from the next solver step. Moving the object moves the body.
class Body : public Component {
 public:
  BodyType type = BodyType::DYNAMIC;
  Vec2 velocity;
  /// Degrees a second, anticlockwise.
  float angularVelocity = 0;
  float mass = 1;
  float gravityScale = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  /// A body frozen in x stands still on any slope; only a wall that moves into it shifts it.
  bool freezeX = false;
  bool freezeY = false;
  bool freezeRotation = false;
  bool neverSleeps = false;
  /// Keeps it from passing through other dynamic bodies at speed. Nothing passes through the other kinds.
  bool continuous = false;
  SETTINGS(type, velocity, angularVelocity, mass, gravityScale, drag, angularDrag, freezeX, freezeY, freezeRotation,
           neverSleeps, continuous)

  // Only dynamic bodies heed these. A force acts for the next solver step, an impulse at once.
  void AddForce(Vec2 amount) { force += amount; }
  void AddImpulse(Vec2 impulse);

 private:
  friend class Solver;

  void Built() override;
  void Enabled() override;
  void Disabled() override;

  Vec2 force;
};

}  // namespace sirrel

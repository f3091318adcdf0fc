#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/timing/tween.h"

namespace sirrel {

/// What one tween does to its object, as against when it does it.
struct Motion {
  /// Tweens of one kind on one object collide, except those of kind `FREE`.
  enum class Kind { FREE, MOVE_TO, MOVE_BY, SCALE_TO, SCALE_BY, TURN_TO, TURN_BY, COLOR };

  /// The usual course: three of the object's numbers go straight from one value to another.
  struct Glide {
    void (Object::*set)(Vec3) = nullptr;
    Vec3 from{};
    Vec3 to{};
  };

  struct Course {
    /// What a speed is measured against.
    float length = 0;
    /// Takes the object to the eased share of the way; empty for a glide.
    std::function<void(float)> apply{};
    Glide glide{};
  };

  Kind kind = Kind::FREE;
  /// Tells a repeated request from a new one.
  std::vector<float> arguments{};
  /// Looks at the object when the delay is over.
  std::function<Course()> begin;
  /// Whether the motion itself calls into the owner, and so must end with it.
  bool needsOwner = false;
};

/// The scheduler behind `Tweener`.
class Tweens {
 public:
  static void Add(Listener& owner, Object& target, Motion motion, TweenOptions options);
  static void Stop(const Object& target, std::string_view name);
  static bool IsRunning(const Object& target, std::string_view name);
  static void Step();

  /// Asks that `target` be drawn this far off after this tick.
  static void Displace(Object& target, Vec3 offset);
  /// The tick begins by lifting the displacements and ends by applying the new ones.
  static void LiftDisplacements();
  static void ApplyDisplacements();
};

}  // namespace sirrel

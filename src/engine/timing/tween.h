#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/timing/easing.h"

namespace sirrel {

class Listener;
class Object;

NAMED_ENUM(Loop, NONE, LOOP, PING_PONG)

/// How a tween runs. Name the fields in this order.
struct TweenOptions {
  float seconds = 1;
  /// If above 0, units (or degrees) a second, in place of `seconds`.
  float speed = 0;
  float delay = 0;
  Ease ease = Ease::OUT_EXPO;
  Loop loop = Loop::NONE;
  /// Goes on while the game is paused.
  bool realTime = false;
  /// Positions and angles are in the parent's space.
  bool local = false;
  std::string name{};
  /// When its delay is over.
  std::function<void()> started{};
  /// At its end, or the end of each pass of a loop; not when it is stopped or replaced.
  std::function<void()> done{};
};

/// A target on some axes only, `Axes{.y = 2}`; the others stay as they are at the start.
struct Axes {
  std::optional<float> x{};
  std::optional<float> y{};
  std::optional<float> z{};

  Vec3 Over(Vec3 rest) const { return {x.value_or(rest.x), y.value_or(rest.y), z.value_or(rest.z)}; }
};

/// The tweens of one object, as `Behaviour::Tween` hands them out.
///
/// A tween takes its start value when its delay ends. It then replaces a running one of the same kind (move, scale,
/// turn, colour) and method (to, by), or is itself dropped if that one has the same arguments. Value tweens and shakes
/// never collide. Tweens stand still while their object is inactive, and end with it.
class Tweener {
 public:
  Tweener(Listener& owner, Object& target) : owner(owner), target(target) {}

  void MoveTo(Axes position, TweenOptions options = {}) const;
  void MoveTo(Vec3 position, TweenOptions options = {}) const { MoveTo(All(position), std::move(options)); }
  /// Jumps to `position` and moves back to where it was.
  void MoveFrom(Vec3 position, TweenOptions options = {}) const;
  /// Along its own axes, in increments, so that it adds to whatever else moves the object.
  void MoveBy(Vec3 amount, TweenOptions options = {}) const;
  /// From where it is along a smooth curve through `points`; with `faceAhead` its x axis points the way.
  void MoveAlong(std::vector<Vec3> points, TweenOptions options = {}, bool faceAhead = false) const;

  void ScaleTo(Axes scale, TweenOptions options = {}) const;
  void ScaleTo(Vec3 scale, TweenOptions options = {}) const { ScaleTo(All(scale), std::move(options)); }
  void ScaleFrom(Vec3 scale, TweenOptions options = {}) const;
  /// Adds `amount` to the scale.
  void ScaleBy(Vec3 amount, TweenOptions options = {}) const;

  /// The short way round.
  void TurnTo(Axes degrees, TweenOptions options = {}) const;
  void TurnTo(Vec3 degrees, TweenOptions options = {}) const { TurnTo(All(degrees), std::move(options)); }
  /// About its own axes, in increments.
  void TurnBy(Vec3 degrees, TweenOptions options = {}) const;

  /// These two reach everything `Tintable` on the object and below it.
  void ColorTo(Color color, TweenOptions options = {}) const;
  void FadeTo(float alpha, TweenOptions options = {}) const;

  /// Hands `apply` the value in each tick, beginning with `from` itself.
  void Value(float from, float to, std::function<void(float)> apply, TweenOptions options = {}) const;
  /// A dying tremble of up to `strength` on each axis, for `kInfinity` seconds a steady one. It is there only between
  /// ticks, where it is drawn, so it leaves no drift and disturbs nothing that follows the object.
  void Shake(Vec3 strength, TweenOptions options = {}) const;

  /// Stops those of that name, or all; delayed ones too.
  void Stop(std::string_view name = {}) const;
  /// Whether one of that name, or any, is running or delayed.
  bool IsRunning(std::string_view name = {}) const;

 private:
  static Axes All(Vec3 value) { return {value.x, value.y, value.z}; }

  Listener& owner;
  Object& target;
};

}  // namespace sirrel

/*
 * Turns each `Tweener` call into a `Motion` and hands it to `Tweens::Add`, which runs it later. A
 * motion's `begin` is called when the delay is over; it reads the object's state at that moment
 * and returns a `Course`, either a plain glide between two vectors or a function of the eased
 * share. Motions to a goal set absolute values, while those by an amount add what has changed
 * since their last call. The closures hold the object by plain reference and lean on the
 * scheduler, which checks its target before it advances a tween.
 */
#include "engine/timing/tween.h"

#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "engine/scene/tintable.h"
#include "engine/timing/spline.h"
#include "engine/timing/time.h"
#include "engine/timing/tweens.h"

namespace sirrel {
namespace {

using Kind = Motion::Kind;
using Course = Motion::Course;

/// Three numbers of an object that a tween can drive.
struct Property {
  Vec3 (Object::*get)() const;
  void (Object::*set)(Vec3);
};

Property PositionIn(const TweenOptions& options) {
  if (options.local) return {&Object::LocalPosition, &Object::SetLocalPosition};
  return {&Object::Position, &Object::SetPosition};
}

Property AnglesIn(const TweenOptions& options) {
  if (options.local) return {&Object::LocalAngles, &Object::SetLocalAngles};
  return {&Object::Angles, &Object::SetAngles};
}

constexpr Property kScale{&Object::LocalScale, &Object::SetLocalScale};

std::vector<float> Arguments(Vec3 value) { return {value.x, value.y, value.z}; }
// An open axis counts as infinity, so `Axes{.y = 2}` becomes {inf, 2, inf}. It equals a repeat of
// itself, but not the full goal {0, 2, 0}.
std::vector<float> Arguments(const Axes& axes) { return Arguments(axes.Over(Vec3{kInfinity})); }

// The length is in the property's own units: at a speed of 90, a turn of 180 degrees about one
// axis takes 2 seconds.
Course Between(Property property, Vec3 from, Vec3 to) {
  return {.length = Distance(from, to), .glide = {property.set, from, to}};
}

Motion Towards(Kind kind, Object& object, Property property, Axes goal) {
  // An open axis glides from its start value to that same value. It is therefore written in each
  // step and held there while the tween runs, not left free for others to move.
  return {kind, Arguments(goal), [=, &object] {
            const Vec3 from = (object.*property.get)();
            return Between(property, from, goal.Over(from));
          }};
}

// `before` keeps the share of the last call, so only the difference is added: for an amount of 8,
// the shares 0, 0.25 and 1 add 0, 2 and 6. When a loop starts over, the share drops from 1 to near
// 0 and the step takes the amount back again.
template <class Add>
Motion Increments(Kind kind, Vec3 amount, Add add) {
  return {kind, Arguments(amount), [=] {
            return Course{Length(amount),
                          [=, before = 0.0f](float t) mutable { add(amount * (t - std::exchange(before, t))); }};
          }};
}

// Targets and their colours are gathered once, at the beginning: what is added below the object
// later stays as it is, and what is destroyed is passed over. The length of 1 makes a speed count
// passes a second, so a speed of 2 takes half a second.
template <class Goal>
Motion Tinting(Object& object, std::vector<float> arguments, Goal goal) {
  return {Kind::COLOR, std::move(arguments), [=, &object] {
            std::vector<std::pair<Ref<Tintable>, Color>> starts;
            for (const auto& each : object.GetAllInChildren<Tintable>(Search::ALL))
              starts.push_back({each, each->Tint()});
            return Course{1, [=](float t) {
                            for (const auto& [each, from] : starts) {
                              if (each) each->SetTint(Lerp(from, goal(from), t));
                            }
                          }};
          }};
}

Course Along(Object& object, Property position, std::vector<Vec3> points, bool faceAhead) {
  // The curve has to start where the object is, or it would jump there. A path that already begins
  // within 0.001 of it gets no second point. An empty path receives its one point here, which the
  // spline needs.
  if (const Vec3 here = (object.*position.get)(); points.empty() || Distance(here, points.front()) > 1e-3f) {
    points.insert(points.begin(), here);
  }
  const Spline spline(points);
  return {spline.Length(), [=, &object](float t) {
            const Vec3 before = object.Position();
            (object.*position.set)(spline.At(t));
            // Taken in world space from the movement just made, whichever space the points are in.
            // A step too small to have a clear direction leaves the angle alone.
            const Vec2 step = (object.Position() - before).XY();
            if (faceAhead && Length(step) > 1e-4f) object.SetAngles(object.Angles().WithZ(Heading(step)));
          }};
}

}  // namespace

void Tweener::MoveTo(Axes position, TweenOptions options) const {
  Motion motion = Towards(Kind::MOVE_TO, target, PositionIn(options), position);
  Tweens::Add(owner, target, std::move(motion), std::move(options));
}

void Tweener::MoveFrom(Vec3 position, TweenOptions options) const {
  // Picked before `options` is moved away, as the jump below still needs it.
  const Property property = PositionIn(options);
  // The goal is read and the tween added before the jump, because the goal is the place the object
  // is about to leave. The jump comes at once, even if the way back has a delay.
  MoveTo((target.*property.get)(), std::move(options));
  (target.*property.set)(position);
}

void Tweener::MoveBy(Vec3 amount, TweenOptions options) const {
  const auto add = [&object = target](Vec3 step) { object.MoveBy(step); };
  Tweens::Add(owner, target, Increments(Kind::MOVE_BY, amount, add), std::move(options));
}

void Tweener::MoveAlong(std::vector<Vec3> points, TweenOptions options, bool faceAhead) const {
  Motion motion{.kind = Kind::MOVE_TO, .begin = [=, &object = target, position = PositionIn(options)] {
                  return Along(object, position, points, faceAhead);
                }};
  // With the points as arguments, a second request for the same path can be told from a new one.
  // Being of kind `MOVE_TO`, a path and a plain move on one object replace each other.
  for (const Vec3 point : points) motion.arguments.insert(motion.arguments.end(), {point.x, point.y, point.z});
  Tweens::Add(owner, target, std::move(motion), std::move(options));
}

void Tweener::ScaleTo(Axes scale, TweenOptions options) const {
  Tweens::Add(owner, target, Towards(Kind::SCALE_TO, target, kScale, scale), std::move(options));
}

void Tweener::ScaleFrom(Vec3 scale, TweenOptions options) const {
  ScaleTo(target.LocalScale(), std::move(options));
  target.SetLocalScale(scale);
}

void Tweener::ScaleBy(Vec3 amount, TweenOptions options) const {
  const auto add = [&object = target](Vec3 step) { object.SetLocalScale(object.LocalScale() + step); };
  Tweens::Add(owner, target, Increments(Kind::SCALE_BY, amount, add), std::move(options));
}

void Tweener::TurnTo(Axes degrees, TweenOptions options) const {
  const auto begin = [degrees, &object = target, angles = AnglesIn(options)] {
    const Vec3 from = (object.*angles.get)();
    const Vec3 to = degrees.Over(from);
    // From 350 to 10 the turn is 20, so the glide runs on to 370 instead of back through 180.
    const Vec3 turn{AngleBetween(from.x, to.x), AngleBetween(from.y, to.y), AngleBetween(from.z, to.z)};
    return Between(angles, from, from + turn);
  };
  Tweens::Add(owner, target, {Kind::TURN_TO, Arguments(degrees), begin}, std::move(options));
}

void Tweener::TurnBy(Vec3 degrees, TweenOptions options) const {
  const auto add = [&object = target](Vec3 step) { object.TurnBy(step); };
  Tweens::Add(owner, target, Increments(Kind::TURN_BY, degrees, add), std::move(options));
}

void Tweener::ColorTo(Color color, TweenOptions options) const {
  const auto goal = [color](Color /*from*/) { return color; };
  Tweens::Add(owner, target, Tinting(target, {color.r, color.g, color.b, color.a}, goal), std::move(options));
}

void Tweener::FadeTo(float alpha, TweenOptions options) const {
  // Each part fades from its own colour and keeps its red, green and blue. Fades and colour
  // changes share a kind and so replace each other, but one argument against four never passes for
  // a repeat.
  const auto goal = [alpha](Color from) { return from.WithAlpha(alpha); };
  Tweens::Add(owner, target, Tinting(target, {alpha}, goal), std::move(options));
}

void Tweener::Value(float from, float to, std::function<void(float)> apply, TweenOptions options) const {
  const auto begin = [=] { return Course{std::abs(to - from), [=](float t) { apply(Lerp(from, to, t)); }}; };
  // The kind stays `FREE`, so several can run on one object at once. `needsOwner` ends the tween
  // with its owner, into which `apply` may reach.
  Tweens::Add(owner, target, {.begin = begin, .needsOwner = true}, std::move(options));
}

void Tweener::Shake(Vec3 strength, TweenOptions options) const {
  // The share serves below as the age of the shake, so the caller's ease is overruled. Over
  // infinite seconds it stays 0, and the strength never fades.
  options.ease = Ease::LINEAR;
  const auto tremble = [strength, &object = target, realTime = options.realTime](float t) {
    // An offset lasts for one tick only, so asking for none lets the object rest in its true place
    // during a pause.
    if (!realTime && Time::Delta() == 0) return;
    const Vec3 jolt{Looks().Between(-1, 1), Looks().Between(-1, 1), Looks().Between(-1, 1)};
    // Halfway through, a strength of 10 still gives up to 5 either way.
    Tweens::Displace(object, strength * jolt * (1 - t));
  };
  Tweens::Add(owner, target, {.begin = [=] { return Course{1, tremble}; }}, std::move(options));
}

void Tweener::Stop(std::string_view name) const { Tweens::Stop(target, name); }
bool Tweener::IsRunning(std::string_view name) const { return Tweens::IsRunning(target, name); }

}  // namespace sirrel

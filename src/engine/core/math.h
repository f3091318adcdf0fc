#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace sirrel {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
/// -1 below zero, else 1.
constexpr float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }

/// A point or direction in the plane, y up.
struct Vec2 {
  float x = 0;
  float y = 0;

  bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
constexpr Vec2 operator*(float k, Vec2 a) { return a * k; }
constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
constexpr Vec2& operator+=(Vec2& a, Vec2 b) { return a = a + b; }
constexpr Vec2& operator-=(Vec2& a, Vec2 b) { return a = a - b; }
constexpr Vec2& operator*=(Vec2& a, float k) { return a = a * k; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
/// `a` after a quarter turn anticlockwise.
constexpr Vec2 Perpendicular(Vec2 a) { return {-a.y, a.x}; }
inline float Length(Vec2 a) { return std::sqrt(Dot(a, a)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
/// Zero stays zero.
inline Vec2 Normalized(Vec2 a) { return Length(a) > 1e-6f ? a / Length(a) : Vec2{}; }
/// Degrees anticlockwise from the x axis.
inline float Heading(Vec2 a) { return Degrees(std::atan2(a.y, a.x)); }
inline Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

/// A point, scale or set of angles in the scene. Smaller z is nearer.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vec3() = default;
  constexpr explicit Vec3(float all) : x(all), y(all), z(all) {}
  constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
  constexpr Vec3(Vec2 xy, float z) : x(xy.x), y(xy.y), z(z) {}

  constexpr Vec2 XY() const { return {x, y}; }
  constexpr Vec3 WithX(float value) const { return {value, y, z}; }
  constexpr Vec3 WithY(float value) const { return {x, value, z}; }
  constexpr Vec3 WithZ(float value) const { return {x, y, value}; }
  bool operator==(const Vec3&) const = default;
};

constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
constexpr Vec3 operator*(float k, Vec3 a) { return a * k; }
constexpr Vec3 operator/(Vec3 a, float k) { return {a.x / k, a.y / k, a.z / k}; }
constexpr Vec3& operator+=(Vec3& a, Vec3 b) { return a = a + b; }
constexpr Vec3& operator-=(Vec3& a, Vec3 b) { return a = a - b; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float Length(Vec3 a) { return std::sqrt(Dot(a, a)); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
inline Vec3 Normalized(Vec3 a) { return Length(a) > 1e-6f ? a / Length(a) : Vec3{}; }

/// Red, green, blue and straight alpha, each from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color operator+(Color p, Color q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
constexpr Color operator*(Color p, float k) { return {p.r * k, p.g * k, p.b * k, p.a * k}; }

/// Exactly `from` at 0 and `to` at 1; `t` is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from == to ? from : from * (1 - t) + to * t;
}

/// Where `value` lies between `from` and `to`, clamped to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float MoveTowards(float from, float to, float step) { return std::clamp(to, from - step, from + step); }

inline Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
  return Distance(from, to) <= step ? to : from + Normalized(to - from) * step;
}

/// One step of a critically damped spring from `from` towards `aim`. From rest, about 40 % of the gap is left after one
/// `smoothTime`, and less than 5 % after 2.4 of them. It reads and updates `velocity`; one that starts from rest at
/// every step drifts in without overshooting.
inline Vec3 SmoothDamp(Vec3 from, Vec3 aim, Vec3& velocity, float smoothTime, float seconds) {
  const float stiffness = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-stiffness * seconds);
  const Vec3 gap = from - aim;
  const Vec3 pull = (velocity + gap * stiffness) * seconds;
  velocity = (velocity - pull * stiffness) * decay;
  return aim + (gap + pull) * decay;
}

/// The shortest turn from one angle to another, in degrees from -180 to 180.
inline float AngleBetween(float from, float to) { return std::remainder(to - from, 360.0f); }

/// An upright rectangle.
struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
  /// Holds nothing, so that `Including` can grow it from the first point.
  static constexpr Rect Empty() { return {{kInfinity, kInfinity}, {-kInfinity, -kInfinity}}; }

  constexpr Vec2 Size() const { return max - min; }
  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr Vec2 Centre() const { return (min + max) / 2; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  constexpr bool Overlaps(const Rect& other) const {
    return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
  }
  constexpr Rect Grown(float margin) const { return {min - Vec2{margin, margin}, max + Vec2{margin, margin}}; }
  constexpr Rect Including(Vec2 p) const {
    return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
  }
  bool operator==(const Rect&) const = default;
};

/// A map of the plane, given by where it takes the two axes and the origin.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin;

  /// Scales, then turns anticlockwise, then moves.
  static Affine Of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
    const Vec2 along = Direction(degrees);
    return {along * scale.x, Perpendicular(along) * scale.y, position};
  }

  constexpr Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
  constexpr Vec2 Point(Vec2 p) const { return origin + Vector(p); }
  /// Negative for a mirror image.
  constexpr float Determinant() const { return Cross(x, y); }
  constexpr Rect Bounds(const Rect& r) const {
    const Rect diagonal = Rect::Empty().Including(Point(r.min)).Including(Point(r.max));
    return diagonal.Including(Point({r.min.x, r.max.y})).Including(Point({r.max.x, r.min.y}));
  }
  /// A map that flattens the plane has no inverse; this then takes everything to the origin.
  constexpr Affine Inverse() const {
    const float k = Determinant() == 0 ? 0 : 1 / Determinant();
    Affine inverse{Vec2{y.y, -x.y} * k, Vec2{-y.x, x.x} * k, {}};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }
  /// `inner` first, then this.
  constexpr Affine operator*(const Affine& inner) const {
    return {Vector(inner.x), Vector(inner.y), Point(inner.origin)};
  }
  bool operator==(const Affine&) const = default;
};

}  // namespace sirrel

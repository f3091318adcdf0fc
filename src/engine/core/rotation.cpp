/*
 * Builds, combines and reads back rotations with glm. Quaternion work is done in double precision
 * and ends in Narrow, which normalizes, so that long chains of products do not drift from unit
 * length. Only the turning of a vector stays in float.
 */
#include "engine/core/rotation.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/euler_angles.hpp>

namespace sirrel {
namespace {

glm::dquat Widen(const Rotation& r) { return {r.w, r.x, r.y, r.z}; }

/// Drops the rounding dust that would leave a mirrored object very slightly askew.
float Tidy(double part) { return std::abs(part) < 1e-12 ? 0 : static_cast<float>(part); }

Rotation Narrow(const glm::dquat& turn) {
  const glm::dquat q = glm::normalize(turn);
  return {Tidy(q.x), Tidy(q.y), Tidy(q.z), Tidy(q.w)};
}

float ToAngle(double radians) {
  // Rounding comes before the wrap, so -0.0002 degrees reads as 0 and not as 360, while -90 reads
  // as 270.
  return static_cast<float>(std::fmod(std::round(glm::degrees(radians) * 1000) + 360'000, 360'000) / 1000);
}

}  // namespace

Rotation Rotation::FromAngles(Vec3 degrees) {
  const auto about = [](glm::dvec3 axis, double angle) { return glm::angleAxis(glm::radians(angle), axis); };
  return Narrow(about({0, 1, 0}, degrees.y) * about({1, 0, 0}, degrees.x) * about({0, 0, 1}, degrees.z));
}

Vec3 Rotation::Angles() const {
  glm::dvec3 radians;
  // The YXZ order must match the product in FromAngles, or angles would not survive a round trip.
  glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(Widen(*this))), radians.y, radians.x, radians.z);
  return {ToAngle(radians.x), ToAngle(radians.y), ToAngle(radians.z)};
}

Rotation Rotation::operator*(const Rotation& inner) const {
  // An identity on either side hands back the other operand bit for bit, without the rounding of a
  // multiplication.
  if (*this == Rotation{}) return inner;
  if (inner == Rotation{}) return *this;
  return Narrow(Widen(*this) * Widen(inner));
}

Vec3 Rotation::operator*(Vec3 vector) const {
  if (*this == Rotation{}) return vector;
  const glm::vec3 turned = glm::quat(w, x, y, z) * glm::vec3(vector.x, vector.y, vector.z);
  return {turned.x, turned.y, turned.z};
}

Rotation Slerp(const Rotation& from, const Rotation& to, float t) {
  return Narrow(glm::slerp(Widen(from), Widen(to), static_cast<double>(Clamp01(t))));
}

}  // namespace sirrel

/*
 * Answers questions about shapes by walking their sides. AnySide turns the points into segments
 * and stops at the first side whose test holds; callers that must see all the sides return false
 * from it. For Contains and Touches the radius is just added to the distance allowed, while Cast
 * and Border work out the flat faces and the round ends.
 */
#include "engine/physics/shape.h"

namespace sirrel {
namespace {

struct Segment {
  Vec2 from;
  Vec2 to;

  Rect Bounds() const { return Rect{from, from}.Including(to); }
};

/// Whether `test` holds for any side of the shape; a lone point counts as one side.
template <class Test>
bool AnySide(const Shape& shape, Test test) {
  const std::vector<Vec2>& points = shape.points;
  for (size_t i = 1; i < points.size(); ++i) {
    if (test(Segment{points[i - 1], points[i]})) return true;
  }
  // The closing side runs from the last point to the first; a lone point gives a side of length 0,
  // which DistanceTo allows for.
  return !points.empty() && (shape.closed || points.size() == 1) && test(Segment{points.back(), points.front()});
}

float DistanceTo(const Segment& side, Vec2 point) {
  const Vec2 along = side.to - side.from;
  const float squared = Dot(along, along);
  // The clamp keeps the nearest point on the side: for a side from (0, 0) to (4, 0) and the point
  // (6, 0) the share is 24 / 16, cut to 1, and the distance 2.
  return Distance(point, side.from + along * (squared > 0 ? Clamp01(Dot(point - side.from, along) / squared) : 0));
}

bool Straddles(const Segment& a, const Segment& b) {
  return Cross(b.to - b.from, a.from - b.from) * Cross(b.to - b.from, a.to - b.from) < 0;
}

bool Within(const Segment& a, const Segment& b, float reach) {
  // Two segments that do not cross are nearest at an end of one of them, so four distances settle
  // it.
  return (Straddles(a, b) && Straddles(b, a)) || DistanceTo(a, b.from) <= reach || DistanceTo(a, b.to) <= reach ||
         DistanceTo(b, a.from) <= reach || DistanceTo(b, a.to) <= reach;
}

bool Encloses(const Shape& shape, Vec2 point) {
  if (!shape.closed) return false;
  bool inside = false;
  AnySide(shape, [&](const Segment& side) {
    const bool rises = side.to.y > point.y;
    // Counts the sides that cross the point's height to one hand of it; an odd count means inside.
    // A corner at exactly that height counts as not above, so a border that passes through it is
    // counted once.
    if (rises != (side.from.y > point.y) && rises == (Cross(side.to - side.from, point - side.from) > 0)) {
      inside = !inside;
    }
    return false;
  });
  return inside;
}

/// Keeps the nearest of the crossings that it is shown.
struct Ray {
  Vec2 from;
  Vec2 direction;
  float length;
  std::optional<Shape::Crossing> nearest{};

  void Offer(float distance, Vec2 normal) {
    if (distance < 0 || distance > length) return;
    length = distance;
    nearest = {distance, normal};
  }

  void Meet(const Segment& side, float radius) {
    const Vec2 along = side.to - side.from;
    const float slant = Cross(direction, along);
    // The ray is parallel, or the side has length 0, which leaves a disc to the round test.
    if (slant == 0) return;
    const Vec2 normal = Normalized(Perpendicular(along)) * Sign(slant);
    // The side is moved out by the radius towards the ray. From (0, 0) along (1, 0), a thin side
    // from (5, -1) to (5, 1) gives slant 2, share 0.5 and distance 5.
    const Vec2 start = side.from + normal * radius - from;
    // A little beyond either end, so that no ray slips between two sides.
    const float share = Cross(start, direction) / slant;
    if (share >= -1e-4f && share <= 1 + 1e-4f) Offer(Cross(start, along) / slant, normal);
  }

  void Meet(Vec2 centre, float radius) {
    const float aside = Cross(direction, centre - from);
    if (std::abs(aside) > radius) return;
    const float distance = Dot(direction, centre - from) - std::sqrt(radius * radius - aside * aside);
    Offer(distance, Normalized(from + direction * distance - centre));
  }
};

}  // namespace

Shape Shape::Through(std::vector<Vec2> points, const Affine& placement, bool closed) {
  for (Vec2& point : points) point = placement.Point(point);
  return {.points = std::move(points), .closed = closed};
}

Rect Shape::Bounds() const {
  Rect bounds = Rect::Empty();
  for (const Vec2 point : points) bounds = bounds.Including(point);
  return bounds.Grown(radius);
}

bool Shape::Contains(Vec2 point) const {
  if (radius == 0) return Encloses(*this, point);
  return AnySide(*this, [&](const Segment& side) { return DistanceTo(side, point) <= radius; });
}

bool Shape::Touches(const Shape& other, float margin) const {
  // From here on `other` has no more points than this one, so one check for empty covers both and
  // `points[0]` exists below.
  if (other.points.size() > points.size()) return other.Touches(*this, margin);
  if (other.points.empty()) return false;
  const float reach = radius + other.radius + margin;
  const Rect near = other.Bounds().Grown(radius + margin);
  const bool bordersMeet = AnySide(*this, [&](const Segment& side) {
    return near.Overlaps(side.Bounds()) &&
           AnySide(other, [&](const Segment& otherSide) { return Within(side, otherSide, reach); });
  });
  return bordersMeet || Encloses(*this, other.points[0]) || Encloses(other, points[0]);
}

std::optional<Shape::Crossing> Shape::Cast(Vec2 from, Vec2 direction, float length) const {
  // Tested first, since from inside the sides alone would report the far wall.
  if (Contains(from)) return Crossing{0, -direction};
  Ray ray{from, direction, length};
  const Rect near = Segment{from, from + direction * length}.Bounds().Grown(radius + 1e-3f);
  AnySide(*this, [&](const Segment& side) {
    if (near.Overlaps(side.Bounds())) ray.Meet(side, radius);
    return false;
  });
  if (radius > 0) {
    for (const Vec2 point : points) ray.Meet(point, radius);
  }
  return ray.nearest;
}

std::vector<Vec2> Shape::Border() const {
  if (points.empty()) return {};
  std::vector<Vec2> border;
  if (radius > 0) {
    const float heading = Heading(points.back() - points.front());
    for (int turn = -90; turn <= 90; turn += 15) border.push_back(points.back() + Direction(heading + turn) * radius);
    // Two half circles of 13 points each make the outline; the straight sides lie between them.
    for (int turn = 90; turn <= 270; turn += 15) border.push_back(points.front() + Direction(heading + turn) * radius);
  } else {
    border = points;
  }
  if (closed || radius > 0) border.push_back(border.front());
  return border;
}

}  // namespace sirrel

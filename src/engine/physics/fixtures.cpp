/*
 * Translates a shape into solver fixtures on one body. A shape with a radius becomes discs with a
 * filling between the first two, a closed one a polygon, a chain loop or a fan of triangles, and
 * an open one a pair of chains. Points that lie too close are merged first, and slivers are
 * skipped, since the solver's own shape builders don't accept them.
 */
#include "engine/physics/fixtures.h"

#include "engine/physics/presence.h"

namespace sirrel {
namespace {

using Points = std::vector<b2Vec2>;

/// The solver aborts on anything much finer than this.
constexpr float kFinest = 0.02f;

Points Distinct(const Shape& shape) {
  Points points;
  for (const Vec2 point : shape.points) {
    // Measured from the last point kept, not the last one seen. Of points at x = 0, 0.015 and
    // 0.03, the second goes and the third stays.
    if (points.empty() || Distance(point, FromSolver(points.back())) > kFinest) points.push_back(ToSolver(point));
  }
  while (shape.closed && points.size() > 1 && b2Distance(points.front(), points.back()) <= kFinest) points.pop_back();
  return points;
}

/// Positive for an anticlockwise polygon.
float Area(const Points& points) {
  float twice = 0;
  // Sums a fan of triangles from the first point. The square (0, 0), (1, 0), (1, 1), (0, 1) gives
  // 1 + 1, so an area of 1; fewer than three points give 0.
  for (size_t i = 2; i < points.size(); ++i) twice += b2Cross(points[i - 1] - points[0], points[i] - points[0]);
  return twice / 2;
}

bool IsSliver(const Points& points) {
  float span = 0;
  for (const b2Vec2 point : points) span = std::max(span, b2Distance(point, points[0]));
  // Compares with a triangle as long as the span and `kFinest` high. Fewer than three points have
  // no area and count as slivers, so callers may pass them, even an empty list.
  return std::abs(Area(points)) <= span * kFinest / 2;
}

bool IsConvex(const Points& anticlockwise) {
  const auto at = [&](size_t i) { return anticlockwise[i % anticlockwise.size()]; };
  for (size_t i = 0; i < anticlockwise.size(); ++i) {
    // A cross product of zero passes, so corners on a straight side don't make a polygon concave.
    if (b2Cross(at(i + 1) - at(i), at(i + 2) - at(i + 1)) < 0) return false;
  }
  return true;
}

struct Builder {
  b2Body& holder;
  b2FixtureDef model;
  std::vector<b2Fixture*> made{};

  void Add(const b2Shape& shape) {
    model.shape = &shape;
    // The solver clones the shape, so callers may pass one that lives on their stack.
    made.push_back(holder.CreateFixture(&model));
  }

  void AddConvex(const Points& points) {
    if (IsSliver(points)) return;
    b2PolygonShape polygon;
    polygon.Set(points.data(), static_cast<int>(points.size()));
    Add(polygon);
  }

  void AddRound(const Points& centres, float radius) {
    if (radius < kFinest) return;
    for (const b2Vec2 centre : centres) {
      b2CircleShape disc;
      disc.m_p = centre;
      disc.m_radius = radius;
      Add(disc);
    }
    if (centres.size() < 2) return;
    // Narrower by the polygon's skin, so that its corners never stand out from the discs.
    const Vec2 along = Normalized(FromSolver(centres[1] - centres[0]));
    const b2Vec2 side = ToSolver(Perpendicular(along) * (radius - b2_polygonRadius));
    AddConvex({centres[0] - side, centres[1] - side, centres[1] + side, centres[0] + side});
  }

  /// A chain blocks from one side only.
  void AddLine(Points points) {
    if (points.size() < 2) return;
    for (int side = 0; side < 2; ++side) {
      const size_t count = points.size();
      b2ChainShape chain;
      // The neighbours beyond both ends carry on in a straight line: for (0, 0), (1, 0) they are
      // (-1, 0) and (2, 0).
      chain.CreateChain(points.data(), static_cast<int>(count), 2 * points[0] - points[1],
                        2 * points[count - 1] - points[count - 2]);
      Add(chain);
      // The second chain runs the other way and so blocks from the other side.
      std::ranges::reverse(points);
    }
  }

  void AddFilled(Points points) {
    if (IsSliver(points)) return;
    // `IsConvex` expects this winding, and a chain loop blocks from outside only when it runs
    // anticlockwise.
    if (Area(points) < 0) std::ranges::reverse(points);
    if (points.size() <= b2_maxPolygonVertices && IsConvex(points)) return AddConvex(points);
    if (holder.GetType() == b2_dynamicBody) return AddFan(points);
    b2ChainShape loop;
    loop.CreateLoop(points.data(), static_cast<int>(points.size()));
    Add(loop);
  }

  /// Chains have no mass and do not meet each other, so a dynamic body gets triangles.
  void AddFan(const Points& points) {
    b2Vec2 middle{0, 0};
    for (const b2Vec2 point : points) middle += 1.0f / static_cast<float>(points.size()) * point;
    // The remainder joins the last corner to the first, so four corners give four triangles. One
    // that is flat, as when the middle lies in line with a side, is left out by `AddConvex`.
    for (size_t i = 0; i < points.size(); ++i) AddConvex({middle, points[i], points[(i + 1) % points.size()]});
  }
};

}  // namespace

std::vector<b2Fixture*> CreateFixtures(b2Body& holder, const Shape& shape, const b2FixtureDef& model) {
  Builder builder{holder, model};
  // The radius is tested first, so a round shape never reaches the other two branches, whatever
  // `closed` says.
  if (shape.radius > 0) {
    builder.AddRound(Distinct(shape), shape.radius);
  } else if (shape.closed) {
    builder.AddFilled(Distinct(shape));
  } else {
    builder.AddLine(Distinct(shape));
  }
  return builder.made;
}

}  // namespace sirrel

/*
 * Turns an outline into edges that each face one way, and bends them for drawing. SplitIntoEdges
 * first puts the points in clockwise order, since both the facing and the kind of corner are read
 * from the direction in which the sides run. Roughen and Inset then change an edge in place but
 * keep its two ends, so that neighbouring edges still meet.
 */
#include "engine/graphics/ground/edges.h"

#include <algorithm>
#include <cmath>

namespace sirrel {
namespace {

/// The cosine of 50 degrees, the steepest slope that counts as a top or an underside.
constexpr float kSteepest = 0.642f;
constexpr float kRoughStep = 0.4f;
constexpr float kRoughTaper = 0.6f;

Facing FacingOf(Vec2 along) {
  // Clockwise, a top runs to the right and a left wall runs up. A side along (1, 1) is a top, as 1
  // >= 0.642 * 1.41; one along (1, 2) is a left wall, as 1 < 0.642 * 2.24.
  if (std::abs(along.x) >= kSteepest * Length(along)) return along.x > 0 ? Facing::TOP : Facing::UNDER;
  return along.y > 0 ? Facing::LEFT : Facing::RIGHT;
}

/// Of a side next to the edge: one that runs against the edge lies beneath it.
float Undercut(const Edge& edge, Vec2 side) {
  // For a top that ends in a side along (-1, -2) this is 1 / 2: the ground recedes by half a unit
  // for each unit of depth. The lower limit avoids dividing by zero.
  return std::max(-Dot(side, edge.Along()), 0.0f) / std::max(std::abs(Dot(side, edge.Outwards())), 0.01f);
}

std::vector<Vec2> Clockwise(std::span<const Vec2> outline) {
  std::vector<Vec2> points;
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 next = outline[(i + 1) % outline.size()];
    area += Cross(outline[i] - outline[0], next - outline[0]);
    // Of points that coincide one is kept, since a side without length has no direction to take a
    // facing from.
    if (Length(next - outline[i]) > 1e-4f) points.push_back(outline[i]);
  }
  if (area > 0) std::reverse(points.begin(), points.end());
  return points;
}

/// Between -1 and 1, and smooth over about one unit.
float Noise(Vec2 place) {
  const Vec2 cell = {std::floor(place.x), std::floor(place.y)};
  const auto at = [&](float x, float y) { return SeedAt(cell + Vec2{x, y}) % 2001 / 1000.0f - 1; };
  const auto ease = [](float t) { return t * t * (3 - 2 * t); };
  const float x = ease(place.x - cell.x), y = ease(place.y - cell.y);
  return std::lerp(std::lerp(at(0, 0), at(1, 0), x), std::lerp(at(0, 1), at(1, 1), x), y);
}

}  // namespace

Vec2 Edge::Outwards() const {
  if (IsWall()) return {facing == Facing::RIGHT ? 1.0f : -1.0f, 0};
  return {0, facing == Facing::TOP ? 1.0f : -1.0f};
}

std::vector<Edge> SplitIntoEdges(std::span<const Vec2> outline) {
  const std::vector<Vec2> points = Clockwise(outline);
  const size_t count = points.size();
  if (count < 3) return {};
  const auto side = [&](size_t i) { return points[(i + 1) % count] - points[i % count]; };
  const auto startsEdge = [&](size_t i) { return FacingOf(side(i + count - 1)) != FacingOf(side(i)); };

  // Starts at a corner where the facing changes; otherwise an edge that runs across the first
  // point would come out in two pieces.
  size_t first = 0;
  while (first < count && !startsEdge(first)) ++first;
  std::vector<Edge> edges;
  for (size_t i = first; i < first + count; ++i) {
    if (i == first || startsEdge(i)) {
      // A right turn is an outer corner when going clockwise: up and then right gives a cross
      // product of -1.
      edges.push_back({FacingOf(side(i)), {points[i % count]}, Cross(side(i + count - 1), side(i)) < 0});
      edges.back().startUndercut = Undercut(edges.back(), side(i + count - 1));
    }
    edges.back().points.push_back(points[(i + 1) % count]);
    edges.back().endUndercut = Undercut(edges.back(), side(i + 1));
    edges.back().endsOuter = Cross(side(i), side(i + 1)) < 0;
  }
  return edges;
}

void Roughen(Edge& edge, float amount) {
  if (edge.facing == Facing::TOP || amount <= 0) return;
  const Vec2 start = edge.points.front(), end = edge.points.back();
  std::vector<Vec2> rough;
  for (size_t i = 0; i + 1 < edge.points.size(); ++i) {
    const Vec2 along = edge.points[i + 1] - edge.points[i];
    const int steps = static_cast<int>(std::ceil(Length(along) / kRoughStep));
    for (int step = 0; step < steps; ++step) {
      const Vec2 point = edge.points[i] + along * (static_cast<float>(step) / steps);
      // Falls to 0 at both ends, which pins them. A point 0.3 from an end gets half of the full
      // bump.
      const float freedom = std::min({Length(point - start), Length(point - end), kRoughTaper}) / kRoughTaper;
      const float bump = Noise(point * 0.6f) + 0.5f * Noise(point * 2.1f);
      rough.push_back(point + edge.Outwards() * (bump * amount * freedom));
    }
  }
  rough.push_back(end);
  edge.points = std::move(rough);
}

void Inset(Edge& edge, float depth) {
  if (edge.facing == Facing::TOP) return;
  // An edge of just two points has none between them and stays as it is.
  for (size_t i = 1; i + 1 < edge.points.size(); ++i) edge.points[i] -= edge.Outwards() * depth;
}

uint32_t SeedAt(Vec2 place) {
  // Places are rounded to sixteenths, so 0.25 and 0.26 give the same seed. The unsigned sums wrap
  // round, also for negative places.
  uint32_t seed = static_cast<uint32_t>(std::lround(place.x * 16)) * 0x9e3779b1u +
                  static_cast<uint32_t>(std::lround(place.y * 16)) * 0x85ebca77u;
  for (const uint32_t factor : {0x7feb352du, 0x846ca68bu}) seed = (seed ^ seed >> 15) * factor;
  return seed ^ seed >> 16;
}

}  // namespace sirrel

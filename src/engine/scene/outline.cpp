/*
 * Turns the listed points into a closed polygon, with sides either straight or sampled from cubic
 * curves. For a smooth outline, Tangent chooses the direction at each point, Handle limits how far
 * the curve follows it, and Polygon blends the two ends of each side.
 */
#include "engine/scene/outline.h"

namespace sirrel {
namespace {

constexpr float kCurveStep = 0.6f;

/// The curve's direction at a point between two sides, or `own` where it has none.
Vec2 Tangent(Vec2 before, const Outline::Point& point, Vec2 after, Vec2 own) {
  const Vec2 in = Normalized(point.at - before), out = Normalized(after - point.at);
  // Zero unless both directions agree in sign, so a level side keeps its ends level: (1, 0)
  // followed by (0.6, 0.8) gives (0.375, 0), which normalizes to (1, 0).
  const auto gentler = [](float a, float b) { return a * b > 0 ? a * b / (a + b) : 0; };
  const Vec2 tangent = Normalized({gentler(in.x, out.x), gentler(in.y, out.y)});
  return point.corner || tangent == Vec2{} ? own : tangent;
}

/// A third of the side's length along the tangent, or less where that would reach past the side's other end.
Vec2 Handle(Vec2 tangent, Vec2 side) {
  // For a side of (1, 3) and a tangent of (1, 0), a third of the length is about 1.05, but the
  // room in x caps the handle at 1.
  const auto room = [](float extent, float pace) { return pace == 0 ? kInfinity : std::abs(extent / pace); };
  return tangent * std::min({Length(side) / 3, room(side.x, tangent.x), room(side.y, tangent.y)});
}

}  // namespace

REGISTER(Outline)

void ReadSetting(Setting setting, Outline::Point& point) {
  const std::vector<Node>& items = setting.Items(Node::Kind::LIST);
  point.corner = items.size() == 3 && items[2].text == "corner";
  if (items.size() != 2 && !point.corner) setting.node.Reject("expected [x, y] or [x, y, corner]");
  point.at = {ReadAs<float>(items[0]), ReadAs<float>(items[1])};
}

void Outline::Built() {
  if (points.size() < 3) throw Fault("an outline needs at least three points");
}

std::vector<Vec2> Outline::Polygon() const {
  std::vector<Vec2> polygon;
  const auto at = [&](size_t index) -> const Point& { return points[index % points.size()]; };
  // Starts one round late so that `i - 1` never drops below zero: with four points, i runs from 4
  // to 7 and the first predecessor is point 3.
  for (size_t i = points.size(); i < 2 * points.size(); ++i) {
    const Vec2 from = at(i).at, to = at(i + 1).at, side = to - from, along = Normalized(side);
    // A point that repeats the next one gives a side without direction.
    if (along == Vec2{}) continue;
    polygon.push_back(from);
    if (!smooth) continue;
    const Vec2 leaving = Handle(Tangent(at(i - 1).at, at(i), to, along), side);
    const Vec2 arriving = Handle(Tangent(from, at(i + 1), at(i + 2).at, along), side);
    // Both handles lie almost along the side, so extra points would add nothing.
    if (std::abs(Cross(along, leaving)) + std::abs(Cross(along, arriving)) < 0.01f) continue;
    // A side of length 2 gets 4 steps, hence 3 points between its ends; the far end is added by
    // the next side.
    const int steps = std::max(2, static_cast<int>(std::ceil(Length(side) / kCurveStep)));
    for (int step = 1; step < steps; ++step) {
      const float t = static_cast<float>(step) / steps, s = 1 - t;
      polygon.push_back(from + leaving * (3 * s * s * t) + (side - arriving) * (3 * s * t * t) + side * (t * t * t));
    }
  }
  return polygon;
}

}  // namespace sirrel

/*
 * Builds the quads that line the edges of the ground, and draws those in view. AddStrip turns an
 * edge into stations, cuts the stretches between them where the picture repeats, and trims their
 * depth at undercut corners; AddCaps puts a picture on each outer end. Both store patches in the
 * order of the calls, and as Draw keeps that order, what is added later is drawn later.
 */
#include "engine/graphics/ground/strips.h"

#include <algorithm>
#include <cmath>

namespace sirrel {
namespace {

/// How far a strip runs on into the ground at a hollow corner, fading as it goes.
constexpr float kRunOn = 0.35f;
/// So much of a top strip may overhang an undercut corner: its lip, but not the shadow beneath.
constexpr float kLip = 0.3f;
// The longest piece, in units along the strip, where the depth is trimmed. Shorter pieces follow
// the slanting limit more closely.
constexpr float kCornerStep = 0.5f;

/// A point of an edge, with how far along the strip it is.
struct Station {
  Vec2 point;
  float distance;
  float outerAlpha, innerAlpha;
};

std::vector<Station> StationsOf(const Edge& edge) {
  const Vec2 out = edge.Outwards(), along = edge.Along();
  std::vector<Station> stations;
  const auto reach = [&](Vec2 point, float alpha) {
    // Starting from the edge's place keeps neighbouring edges from looking alike.
    const float distance = stations.empty() ? Dot(point, along) + 1.7f * Dot(point, out)
                                            : stations.back().distance + Distance(point, stations.back().point);
    stations.push_back({point, distance, alpha, alpha});
  };
  // A hollow corner gets an extra station beyond the end with an alpha of 0, so the strip fades
  // out there instead of stopping short.
  if (!edge.startsOuter) reach(edge.points.front() - along * kRunOn, 0);
  for (const Vec2 point : edge.points) reach(point, 1);
  if (!edge.endsOuter) reach(edge.points.back() + along * kRunOn, 0);
  // With just two points and outer corners, both stations would be ends and the whole inner side
  // would vanish, so such a wall is left out.
  if (edge.IsWall() && edge.points.size() > 2) stations.front().innerAlpha = stations.back().innerAlpha = 0;
  return stations;
}

/// How far into the ground a strip that is `depth` deep may reach at `point`.
float DepthAt(const Edge& edge, Vec2 point, float depth) {
  const float lip = edge.facing == Facing::TOP ? kLip : 0;
  if (edge.startsOuter && edge.startUndercut > 0) {
    // With an undercut of 0.5, a top may reach 0.3 + 0.2 / 0.5 = 0.7 deep at 0.2 from the corner.
    // A wall has no lip, so its depth starts from 0 there.
    depth = std::min(depth, lip + Dot(point - edge.points.front(), edge.Along()) / edge.startUndercut);
  }
  if (edge.endsOuter && edge.endUndercut > 0) {
    depth = std::min(depth, lip + Dot(edge.points.back() - point, edge.Along()) / edge.endUndercut);
  }
  return std::max(depth, 0.0f);
}

}  // namespace

void GroundStrips::AddStrip(const Edge& edge, Picture picture) {
  if (!picture) return;
  const Rect& rect = picture->rect;
  const std::vector<Station> stations = StationsOf(edge);
  for (size_t i = 0; i + 1 < stations.size(); ++i) {
    const Station &from = stations[i], &to = stations[i + 1];
    // Distances become counts of tiles: with a picture 2 wide, a stretch from 3 to 7 runs from 1.5
    // to 3.5 and is cut at 2 and 3. If both stations are at the same distance, the loop below does
    // not run and `share` never divides by zero.
    const float first = from.distance / rect.Width(), last = to.distance / rect.Width();
    const auto share = [&](float tiles) { return (tiles - first) / (last - first); };
    const auto depth = [&](float tiles) {
      return DepthAt(edge, Lerp(from.point, to.point, share(tiles)), -rect.min.y);
    };
    for (float left = first, right; left < last; left = right) {
      const float tile = std::floor(left);
      right = std::min(last, tile + 1);
      if (std::min(depth(left), depth(right)) < -rect.min.y) right = std::min(right, left + kCornerStep / rect.Width());
      const auto corner = [&](float tiles, float height, float Station::*alpha) {
        return Vertex{Lerp(from.point, to.point, share(tiles)) + edge.Outwards() * height,
                      {tiles - tile, (rect.max.y - height) / rect.Height()},
                      kWhite.WithAlpha(Lerp(from.*alpha, to.*alpha, share(tiles)))};
      };
      AddPatch(picture,
               {corner(left, rect.max.y, &Station::outerAlpha), corner(right, rect.max.y, &Station::outerAlpha),
                corner(right, -depth(right), &Station::innerAlpha), corner(left, -depth(left), &Station::innerAlpha)});
    }
  }
}

void GroundStrips::AddCaps(const Edge& edge, Picture cap) {
  if (!cap) return;
  const auto add = [&](Vec2 end, Vec2 next) {
    // Scaled to 1 or -1 across, so the cap keeps its width and follows the slope: from (0, 0) to
    // (2, 1) it is (1, 0.5). At the right end it points left, which mirrors the picture. The two
    // points must differ in x, as they do on a top.
    const Vec2 inwards = (next - end) * (1 / std::abs(next.x - end.x));
    const auto corner = [&](float u, float v) {
      const Rect& rect = cap->rect;
      const Vec2 up = {0, std::lerp(rect.max.y, rect.min.y, v)};
      return Vertex{.position = end + inwards * std::lerp(rect.min.x, rect.max.x, u) + up, .uv = {u, v}};
    };
    AddPatch(cap, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
  };
  if (edge.startsOuter) add(edge.points[0], edge.points[1]);
  if (edge.endsOuter) add(edge.points.rbegin()[0], edge.points.rbegin()[1]);
}

void GroundStrips::Draw(DrawList& list, const Rect& seen, const Affine& place, const Paint& paint) const {
  for (const Patch& patch : patches) {
    // The boxes are in the units of the edges, so `seen` must be too, and not in those of the
    // world.
    if (patch.box.Overlaps(seen)) list.AddQuad(patch.picture, patch.corners, place, paint);
  }
}

void GroundStrips::AddPatch(Picture picture, const std::array<Vertex, 4>& corners) {
  Rect box = {corners[0].position, corners[0].position};
  for (const Vertex& corner : corners) box = box.Including(corner.position);
  patches.push_back({picture, corners, box});
}

}  // namespace sirrel

#include "engine/graphics/ground/strips.h"

#include <algorithm>
#include <cmath>

namespace sirrel {
namespace {

/// How far a strip runs on into the ground at a hollow corner, fading as it goes.
constexpr float kRunOn = 0.35f;

}  // namespace

void GroundStrips::AddStrip(const Edge& edge, Picture picture) {
  if (!picture) return;
  const Vec2 out = edge.Outwards(), along = {out.y, -out.x};
  const Rect& rect = picture->rect;

  // Starting from the edge's place keeps neighbouring edges from looking alike.
  std::vector<Station> stations;
  const auto reach = [&](Vec2 point, float alpha) {
    const float distance = stations.empty() ? Dot(point, along) + 1.7f * Dot(point, out)
                                            : stations.back().distance + Length(point - stations.back().point);
    stations.push_back({point, distance, alpha});
  };
  if (!edge.startsOuter) reach(edge.points.front() - along * kRunOn, 0);
  for (const Vec2 point : edge.points) reach(point, 1);
  if (!edge.endsOuter) reach(edge.points.back() + along * kRunOn, 0);

  for (size_t i = 0; i + 1 < stations.size(); ++i) {
    const Station &from = stations[i], &to = stations[i + 1];
    const float first = from.distance / rect.Width(), last = to.distance / rect.Width();
    for (float tile = std::floor(first); tile < last && first < last; ++tile) {
      const auto corner = [&](float tiles, float v) {
        const float t = (tiles - first) / (last - first);
        const Vec2 point = {std::lerp(from.point.x, to.point.x, t), std::lerp(from.point.y, to.point.y, t)};
        return Vertex{point + out * std::lerp(rect.max.y, rect.min.y, v),
                      {tiles - tile, v},
                      {1, 1, 1, std::lerp(from.alpha, to.alpha, t)}};
      };
      const float left = std::max(first, tile), right = std::min(last, tile + 1);
      AddPatch(picture, {corner(left, 0), corner(right, 0), corner(right, 1), corner(left, 1)});
    }
  }
}

void GroundStrips::AddCaps(const Edge& edge, Picture cap) {
  if (!cap) return;
  const auto add = [&](Vec2 end, Vec2 next) {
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
    if (patch.box.Overlaps(seen)) list.AddQuad(patch.picture, patch.corners, place, paint);
  }
}

void GroundStrips::AddPatch(Picture picture, const std::array<Vertex, 4>& corners) {
  Rect box = {corners[0].position, corners[0].position};
  for (const Vertex& corner : corners) box = box.Including(corner.position);
  patches.push_back({picture, corners, box});
}

}  // namespace sirrel

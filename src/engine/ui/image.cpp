/*
 * Draws a picture or a plain rectangle, whole or in part. The area is first fitted to the
 * picture's shape. A full image then goes out in one call, a bar cuts picture and area by the same
 * share, and a clockwise fill becomes a fan of triangles around the centre.
 */
#include "engine/ui/image.h"

#include "engine/graphics/draw_list.h"

namespace sirrel {
namespace {

Vec2 ShareOf(const Rect& whole, Vec2 point) {
  return {InverseLerp(whole.min.x, whole.max.x, point.x), InverseLerp(whole.min.y, whole.max.y, point.y)};
}

Vec2 PointOf(const Rect& whole, Vec2 share) { return whole.min + whole.Size() * share; }

/// Where a ray from `centre`, so many degrees clockwise from straight up, leaves `edge`.
Vec2 Rim(const Rect& edge, Vec2 centre, float degrees) {
  const Vec2 along = Direction(90 - degrees);
  const auto reach = [](float from, float step, float low, float high) {
    // An axis with almost no movement never reaches its side, so infinity leaves the choice to the
    // other axis. From (0, 0) at 90 degrees, in an edge from (-2, -1) to (2, 1), x gives 2 and the
    // rim is (2, 0).
    return std::abs(step) < 1e-6f ? kInfinity : ((step > 0 ? high : low) - from) / step;
  };
  return centre + along * std::min(reach(centre.x, along.x, edge.min.x, edge.max.x),
                                   reach(centre.y, along.y, edge.min.y, edge.max.y));
}

}  // namespace

REGISTER(Image)

void Image::Draw(DrawList& list, const Affine& place, float alpha) {
  const Paint paint{.color = color.WithAlpha(color.a * alpha), .additive = additive};
  if (paint.color.a <= 0 || fillAmount <= 0) return;
  const Rect area = FittedArea();
  if (fillAmount >= 1) return picture ? list.AddPicture(picture, area, place, paint) : list.AddRect(area, place, paint);
  if (fill == Fill::CLOCKWISE) return DrawSector(list, area, place, paint);
  DrawBar(list, area, place, paint);
}

Rect Image::FittedArea() const {
  const Rect area = Area();
  if (fit == Fit::STRETCH || !picture) return area;
  const Vec2 own = picture.Bounds().Size();
  const float across = area.Width() / own.x, up = area.Height() / own.y;
  // For a 100 by 100 picture in a 200 by 100 area the scales are 2 and 1: COVER gives 200 by 200,
  // CONTAIN 100 by 100.
  return Rect::Around(area.Centre(), own * (fit == Fit::COVER ? std::max(across, up) : std::min(across, up)));
}

void Image::DrawBar(DrawList& list, const Rect& area, const Affine& place, const Paint& paint) const {
  const Vec2 share = fill == Fill::UPWARDS ? Vec2{1, fillAmount} : Vec2{fillAmount, 1};
  // The lower left corner stays fixed and the picture is cut, not squeezed: a quarter of a 200
  // wide area shows the left 50 units.
  const auto shown = [share](const Rect& whole) { return Rect{whole.min, PointOf(whole, share)}; };
  if (!picture) return list.AddRect(shown(area), place, paint);
  list.AddPart(picture, shown(picture.Bounds()), shown(area), place, paint);
}

void Image::DrawSector(DrawList& list, const Rect& area, const Affine& place, const Paint& paint) const {
  // The bitmap is cropped, so the fan reaches only to its edges.
  const auto laid = [&](Vec2 own) { return PointOf(area, ShareOf(picture.Bounds(), own)); };
  const Rect edge = picture ? Rect{laid(picture->rect.min), laid(picture->rect.max)} : area;
  const Vec2 centre = PointOf(edge, ShareOf(edge, area.Centre()));
  const auto vertex = [&](Vec2 point) {
    const Vec2 share = ShareOf(edge, point);
    // Shares count up from the bottom, while v counts down from the top.
    return Vertex{.position = point, .uv = {share.x, 1 - share.y}};
  };
  // Turns a heading into clockwise degrees from the top: 45 gives 405, which wraps to 45, and 135
  // gives 315.
  const auto bearing = [&](Vec2 corner) { return std::fmod(450 - Heading(corner - centre), 360.0f); };

  const float sweep = 360 * fillAmount;
  float from = 0;
  // Each corner ends a triangle, so the fan follows the straight sides. In a square filled to 0.5
  // the sweep is 180, and the triangles span 0 to 45, 45 to 135 and 135 to 180.
  for (const float corner : {bearing(edge.max), bearing({edge.max.x, edge.min.y}), bearing(edge.min),
                             bearing({edge.min.x, edge.max.y}), 360.0f}) {
    const float to = std::min(corner, sweep);
    if (to <= from) continue;
    list.AddTriangle(picture, {vertex(centre), vertex(Rim(edge, centre, from)), vertex(Rim(edge, centre, to))}, place,
                     paint);
    from = to;
  }
}

}  // namespace sirrel

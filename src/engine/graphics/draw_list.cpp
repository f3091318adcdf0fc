/*
 * Turns pictures, bitmaps, lines and shapes into quads in pixels, kept back to front, and notes
 * boxes that hide what was added earlier. Begin comes first, then SetView for each change of
 * units; quads already added are in pixels and stay as they are. Most shapes pass through
 * AddShare, which places the corners and drops what misses the screen, while free-form quads do
 * this for themselves. View, grade and masking are state that applies to whatever is added next.
 */
#include "engine/graphics/draw_list.h"

#include <algorithm>
#include <cmath>

namespace sirrel {
namespace {

using Cover = PictureInfo::Cover;

constexpr Cover kWhole = {0, 0, 1, 1, false};
/// Drawing only a picture's cover takes more quads, each of which has to save this many pixels.
constexpr float kPixelsWorthAQuad = 250;
/// Beyond this many texels to a pixel, plain filtering starts to shimmer.
constexpr float kMostTexelsPerPixel = 1.8f;
// An alpha below this rounds to 0 in a byte, so there is nothing to draw.
constexpr float kFaintest = 0.5f / 255;
// Per axis. It also ends the loop in Stretches for a picture that has no length.
constexpr int kMostTiles = 4096;

// NOLINTNEXTLINE(bugprone-incorrect-roundings): it is never negative, and this runs for every vertex.
uint8_t Byte(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f) + 0.5f); }

// 1000 texels over 200 pixels are halved while they exceed 360, so twice, to 250, if kMostHalvings
// allows it.
uint8_t Halvings(float texels, float pixels) {
  uint8_t halvings = 0;
  for (; halvings < Quad::kMostHalvings && texels > pixels * kMostTexelsPerPixel; ++halvings) texels /= 2;
  return halvings;
}

bool IsUpright(const Affine& place) { return place.x.y == 0 && place.y.x == 0; }

/// Leads from shares of `area`, y down, to its units.
Affine Across(const Rect& area) { return {{area.Width(), 0}, {0, -area.Height()}, {area.min.x, area.max.y}}; }

// Parts that do not meet come out with their edges the wrong way round, which AddShare drops.
Cover Within(const Cover& part, const Cover& limit) {
  return {std::max(part.left, limit.left), std::max(part.top, limit.top), std::min(part.right, limit.right),
          std::min(part.bottom, limit.bottom), part.opaque};
}

/// A length of a picture along one axis, and the length that it is drawn over.
struct Stretch {
  float from, to, start, end;
};

// Tiles keep their own length and the last is cut: 0 to 10 over 0 to 25 gives two whole tiles,
// then 0 to 5 over 20 to 25. Without tiling, the borders keep their length and only the middle
// stretches.
std::vector<Stretch> Stretches(Stretch whole, bool tiles, float firstBorder, float lastBorder) {
  const auto [from, to, start, end] = whole;
  if (tiles) {
    std::vector<Stretch> all;
    for (int i = 0; i < kMostTiles && start + i * (to - from) < end; ++i) {
      const float begins = start + i * (to - from), ends = std::min(start + (i + 1) * (to - from), end);
      all.push_back({from, from + ends - begins, begins, ends});
    }
    return all;
  }
  if (firstBorder + lastBorder <= 0) return {whole};
  // Borders too long for the area shrink together: 6 and 4 over a length of 5 become 3 and 2, with
  // nothing between them.
  const float squeeze = std::min(1.0f, (end - start) / (firstBorder + lastBorder));
  const float first = start + firstBorder * squeeze, last = end - lastBorder * squeeze;
  return {{from, from + firstBorder, start, first},
          {from + firstBorder, to - lastBorder, first, last},
          {to - lastBorder, to, last, end}};
}

}  // namespace

void DrawList::Begin(int pixelWidth, int pixelHeight, float margin) {
  pixels = {static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)};
  screen = {-margin, -margin, pixels.x + margin, pixels.y + margin};
  quads.clear();
  occluders.clear();
  // Needs `pixels` and `screen` from above. Until another view is set, units are pixels.
  SetView({{0, 0}, pixels});
}

void DrawList::SetView(const Rect& newFrame) {
  frame = newFrame;
  const Vec2 scale = {pixels.x / frame.Width(), pixels.y / frame.Height()};
  // `screen.bottom` is minus the margin in pixels, so this adds the margin in units of the view.
  view = frame.Grown(-screen.bottom / scale.y);
  toPixels = {{scale.x, 0}, {0, scale.y}, {-frame.min.x * scale.x, -frame.min.y * scale.y}};
  grade = {};
  masking = Masking::NONE;
}

void DrawList::AddPicture(Picture picture, const Affine& place, const Paint& paint) {
  if (picture) AddPart(picture, picture->rect, picture->rect, place, paint);
}

void DrawList::AddPicture(Picture picture, const Rect& area, const Affine& place, const Paint& paint) {
  if (!picture) return;
  const Rect& own = picture->bounds;
  const PictureInfo::Slices& slices = picture->slices;
  const auto columns =
      Stretches({own.min.x, own.max.x, area.min.x, area.max.x}, picture->wrapsX, slices.left, slices.right);
  for (const Stretch& y :
       Stretches({own.min.y, own.max.y, area.min.y, area.max.y}, picture->wrapsY, slices.bottom, slices.top)) {
    for (const Stretch& x : columns) {
      AddPart(picture, {{x.from, y.from}, {x.to, y.to}}, {{x.start, y.start}, {x.end, y.end}}, place, paint);
    }
  }
}

void DrawList::AddPart(Picture picture, const Rect& from, const Rect& area, const Affine& place, const Paint& paint) {
  if (!picture || paint.color.a < kFaintest || from.Width() <= 0 || from.Height() <= 0) return;
  const Rect& rect = picture->rect;
  // `from` as shares of the picture's `rect`. The vertical ones count from the top, although units
  // run upwards.
  const Cover wanted = {(from.min.x - rect.min.x) / rect.Width(), (rect.max.y - from.max.y) / rect.Height(),
                        (from.max.x - rect.min.x) / rect.Width(), (rect.max.y - from.min.y) / rect.Height(), false};
  const Vec2 span = {wanted.right - wanted.left, wanted.bottom - wanted.top};
  const Affine toShares = {{1 / span.x, 0}, {0, 1 / span.y}, {-wanted.left / span.x, -wanted.top / span.y}};
  // Read from the right: a share of the picture becomes a share of `from`, a point of `area`, a
  // point of the view and then a pixel. For the right half of a picture, 0.75 across it becomes
  // 0.5 across `from`.
  const Affine fromUv = toPixels * place * Across(area) * toShares;

  // The size on screen of the whole picture, even when only a part is drawn, to compare with its
  // full size in texels.
  const float width = Length(fromUv.x), height = Length(fromUv.y);
  Quad quad = Blank(&*picture, paint);
  // The axis that needs fewer halvings decides, so that a squeezed picture stays sharp along the
  // other.
  quad.halvings = std::min(Halvings(picture->width, width), Halvings(picture->height, height));
  const bool hasOpaque = !picture->cover.empty() && picture->cover.front().opaque;
  // Counts the pixels that the cover leaves out, and a fifth of the covered ones if there is an
  // opaque part. At 100 by 100 pixels, fully covered with such a part, that is 2000, enough for up
  // to 8 quads.
  const float saved = width * height * (1 - picture->coveredShare * (hasOpaque ? 0.8f : 1));
  if (saved < kPixelsWorthAQuad * picture->cover.size()) return AddShare(quad, fromUv, Within(kWhole, wanted));
  for (const Cover& part : picture->cover) {
    quad.opaque = part.opaque && Covers(paint);
    AddShare(quad, fromUv, Within(part, wanted));
  }
}

void DrawList::AddBitmap(const BitmapSource& source, const Rect& area, const Affine& place, const Paint& paint) {
  if (source.width == 0 || paint.color.a < kFaintest) return;
  Quad quad = Blank(&source, paint);
  // Only a CHANGING source is taken to be without transparency; others, such as glyphs, never hide
  // what lies behind.
  quad.opaque = source.kind == BitmapSource::Kind::CHANGING && Covers(paint);
  AddShare(quad, toPixels * place * Across(area), kWhole);
}

void DrawList::AddRect(const Rect& area, const Affine& place, const Paint& paint) {
  if (paint.color.a < kFaintest) return;
  Quad quad = Blank(nullptr, paint);
  quad.opaque = Covers(paint);
  AddShare(quad, toPixels * place * Across(area), kWhole);
}

void DrawList::AddLine(Vec2 from, Vec2 to, float width, const Paint& paint) {
  const Vec2 along = to - from;
  // A line without length has no direction, and would divide by zero below.
  if (const float length = Length(along); length > 0) {
    AddRect({{0, -0.5f}, {1, 0.5f}}, {along, Perpendicular(along) * (width / length), from}, paint);
  }
}

void DrawList::AddQuad(Picture picture, const std::array<Vertex, 4>& corners, const Affine& place, const Paint& paint,
                       bool solid) {
  if (paint.color.a < kFaintest) return;
  const Affine placed = toPixels * place;
  Quad quad{
      .corners = {}, .source = picture ? &*picture : nullptr, .masking = masking, .opaque = solid && Covers(paint)};
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 at = placed.Point(corners[i].position);
    quad.corners[i] = {at.x, at.y, corners[i].uv.x, corners[i].uv.y, {}, {}};
  }
  if (!(quad.Box().Within(screen).Area() > 0)) return;
  for (size_t i = 0; i < corners.size(); ++i) Colour(quad.corners[i], paint, corners[i].color, corners[i].wash);
  if (picture) {
    // Corners 0 and 2 lie across from each other, so one diagonal stands for the scale of the
    // whole quad.
    const Quad::Corner &a = quad.corners[0], &b = quad.corners[2];
    quad.halvings = Halvings(Length(Vec2{(b.u - a.u) * picture->width, (b.v - a.v) * picture->height}),
                             Length(Vec2{b.x - a.x, b.y - a.y}));
  }
  // Even an opaque quad adds no occluder here, since its corners need not form an upright box.
  quads.push_back(quad);
}

void DrawList::AddTriangle(Picture picture, const std::array<Vertex, 3>& corners, const Affine& place,
                           const Paint& paint) {
  // The repeated corner leaves the second half of the quad without area.
  AddQuad(picture, {corners[0], corners[1], corners[2], corners[2]}, place, paint);
}

void DrawList::Hide(const Rect& area, const Affine& place, const Paint& paint) {
  // A turned area is ignored, because its bounding box would hide more than it covers.
  if (!IsUpright(place) || !Covers(paint)) return;
  const Affine placed = toPixels * place;
  const Vec2 a = placed.Point(area.min), b = placed.Point(area.max);
  // The number of quads so far marks which ones this box may hide: those before it, not those that
  // follow.
  occluders.push_back({{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}, quads.size()});
}

Vec2 DrawList::SnapToPixel(Vec2 point) const {
  const Vec2 at = toPixels.Point(point);
  // At 10.3 pixels and 2 pixels to a unit, the point moves by -0.15 units.
  return point + Vec2{(std::round(at.x) - at.x) / toPixels.x.x, (std::round(at.y) - at.y) / toPixels.y.y};
}

Quad DrawList::Blank(const BitmapSource* source, const Paint& paint) const {
  Quad::Corner corner{};
  Colour(corner, paint, {1, 1, 1, 1}, 0);
  // Only colours are set here. AddShare fills in the positions and keeps these colours.
  return {.corners = {corner, corner, corner, corner}, .source = source, .masking = masking};
}

void DrawList::Colour(Quad::Corner& corner, const Paint& paint, Color color, float wash) const {
  if (masking == Masking::WRITE) return;
  const float alpha = std::min(paint.color.a * color.a, 1.0f);
  const float textured = paint.flat ? 0 : 1 - wash;
  // `multiply` gets the share of the colour that still depends on the picture, `add` the share
  // that does not. A wash of 0.25 leaves 0.75 of the tint to the picture and adds a quarter of it
  // times the wash colour. Both carry the alpha already.
  const auto mix = [&](float Color::*in, uint8_t Pixel::*out) {
    const float tint = paint.color.*in * color.*in * grade.gain.*in * alpha;
    const float lift = paint.additive ? 0 : grade.lift.*in * alpha;
    corner.multiply.*out = Byte(tint * textured * Quad::kUnchanged);
    corner.add.*out = Byte((tint * (paint.flat ? 1 : wash * paint.wash.*in) + lift) * 255);
  };
  mix(&Color::r, &Pixel::r);
  mix(&Color::g, &Pixel::g);
  mix(&Color::b, &Pixel::b);
  // With premultiplied colours, an alpha of 0 adds light and takes nothing away from what lies
  // behind.
  corner.multiply.a = paint.additive ? 0 : Byte(alpha * 255);
}

bool DrawList::Covers(const Paint& paint) const {
  // Masked drawing may be cut away in places, so it never counts as covering.
  return paint.color.a >= 1 && !paint.additive && masking == Masking::NONE;
}

void DrawList::AddShare(Quad quad, const Affine& fromUv, const Cover& part) {
  if (part.left >= part.right || part.top >= part.bottom) return;
  const std::array<Vec2, 4> uvs = {
      {{part.left, part.top}, {part.right, part.top}, {part.right, part.bottom}, {part.left, part.bottom}}};
  for (size_t i = 0; i < uvs.size(); ++i) {
    const Vec2 at = fromUv.Point(uvs[i]);
    Quad::Corner& corner = quad.corners[i];
    corner = {at.x, at.y, uvs[i].x, uvs[i].y, corner.multiply, corner.add};
  }
  quad.upright = IsUpright(fromUv);
  quad.even = true;
  const PixelBox box = quad.Box();
  if (!(box.Within(screen).Area() > 0)) return;
  // Has to come before the quad is added, so that the count stops short of the quad itself and it
  // does not hide itself.
  if (quad.opaque && quad.upright) occluders.push_back({box, quads.size()});
  quads.push_back(quad);
}

}  // namespace sirrel

/*
 * Splits large pictures into tiles, so that only the parts on the screen need decoding, and
 * decodes patches to the size at which they are drawn. CutIntoTiles replaces a quad by one quad
 * per visible tile, each carrying its tile's column and row. Patch::Texels turns these back into
 * an area of the reduced picture, and Decode fills that area and a border from the source. Both
 * sides must agree on the tile side and on how lengths are rounded.
 */
#include "engine/graphics/backend/patch.h"

#include <algorithm>

namespace sirrel {
namespace {

/// Smaller pictures are mostly seen whole.
constexpr int kFewestTexelsTiled = 120'000;

// Rounds up, so that a remainder keeps a texel: 5 halved twice is (5 + 3) >> 2 = 2.
int HalvedLength(int length, int halvings) { return (length + (1 << halvings) - 1) >> halvings; }

bool IsTiled(const Quad& quad) {
  const BitmapSource* source = quad.source;
  // Each halving quarters the texels: 1000 by 1000 is still tiled after one, with 250,000, but not
  // after two, with 62,500.
  return source && quad.even && source->kind == BitmapSource::Kind::STORED &&
         (source->width * source->height >> 2 * quad.halvings) >= kFewestTexelsTiled;
}

/// Calls `visit(tile, from, to)` for each tile along one side of a quad, with the shares of the side that show it.
/// The side runs from `start` to `end` in shares of the source's `length`.
void ForEachTile(float start, float end, int length, int halvings, const auto& visit) {
  if (start == end) return;
  const float side = static_cast<float>(Patch::kTileSide << halvings) / length;
  const int last = (HalvedLength(length, halvings) - 1) / Patch::kTileSide;
  const auto tileAt = [&](float at) { return std::clamp(static_cast<int>(at / side), 0, last); };
  const float low = std::min(start, end), high = std::max(start, end);
  for (int tile = tileAt(low); tile <= tileAt(high); ++tile) {
    // The outermost tiles end exactly at the side's own ends, also where these lie beyond the
    // source. In a mirrored quad `start` is above `end`, so the shares run from high to low and
    // the part stays mirrored.
    const float from = tile == tileAt(low) ? low : tile * side, to = tile == tileAt(high) ? high : (tile + 1) * side;
    if (from < to) visit(tile, (from - start) / (end - start), (to - start) / (end - start));
  }
}

/// Exact at both ends and between equal values, so that no crack opens between neighbouring quads.
float Between(float from, float to, float share) { return share == 1 ? to : from + (to - from) * share; }

Quad::Corner PointOf(const Quad& quad, float across, float down) {
  const auto mix = [&](float Quad::Corner::*field) {
    const auto& [a, b, c, d] = quad.corners;
    return Between(Between(a.*field, b.*field, across), Between(d.*field, c.*field, across), down);
  };
  using Corner = Quad::Corner;
  const Corner& any = quad.corners[0];
  return {mix(&Corner::x), mix(&Corner::y), mix(&Corner::u), mix(&Corner::v), any.multiply, any.add};
}

void AddTiles(const Quad& quad, const PixelBox& screen, std::vector<Quad>& tiled) {
  const Quad::Corner &first = quad.corners[0], &opposite = quad.corners[2];
  ForEachTile(first.v, opposite.v, quad.source->height, quad.halvings, [&](int row, float top, float bottom) {
    ForEachTile(first.u, opposite.u, quad.source->width, quad.halvings, [&](int column, float left, float right) {
      Quad part = quad;
      part.corners = {PointOf(quad, left, top), PointOf(quad, right, top), PointOf(quad, right, bottom),
                      PointOf(quad, left, bottom)};
      part.tile = {static_cast<uint8_t>(column), static_cast<uint8_t>(row)};
      if (!part.Box().Within(screen).Empty()) tiled.push_back(part);
    });
  });
}

int Inside(int at, int length, bool wraps) {
  // The remainder of a negative number is negative in C++, hence the second step: with length 10,
  // -1 becomes 9 when wrapping and 0 otherwise.
  return wraps ? (at % length + length) % length : std::clamp(at, 0, length - 1);
}

/// Fills `to` from the source's `row`, starting at column `left`, which may lie outside it.
void CopyRow(const BitmapSource& source, const Pixel* row, int left, std::span<Pixel> to) {
  // The columns from `begin` to `end` lie inside the source and are copied at once. With a width
  // of 10, `left` at -1 and 12 pixels to fill, these are 1 to 10, while 0 and 11 go through
  // Inside.
  const int count = static_cast<int>(to.size()), begin = std::max(-left, 0), end = std::min(source.width - left, count);
  std::copy(row + left + begin, row + left + end, to.begin() + begin);
  for (int x = 0; x < begin; ++x) to[x] = row[Inside(left + x, source.width, source.wrapsX)];
  for (int x = end; x < count; ++x) to[x] = row[Inside(left + x, source.width, source.wrapsX)];
  if (source.kind == BitmapSource::Kind::STORED) PremultiplyAlpha(to);
}

}  // namespace

Patch::Area Patch::Texels() const {
  const int width = HalvedLength(source->width, halvings), height = HalvedLength(source->height, halvings);
  if (tile == Quad::Tile()) return {0, 0, width, height};
  const int left = tile.column * kTileSide, top = tile.row * kTileSide;
  return {left, top, std::min(kTileSide, width - left), std::min(kTileSide, height - top)};
}

void CutIntoTiles(std::span<const Quad> quads, const PixelBox& screen, std::vector<Quad>& tiled) {
  tiled.clear();
  for (const Quad& quad : quads) IsTiled(quad) ? AddTiles(quad, screen, tiled) : tiled.push_back(quad);
}

// The source passes by row after row, so that a large picture is never in memory whole.
std::vector<Bitmap> Decode(std::span<const Patch> patches) {
  struct Copy {
    int fromRow, left;
    std::span<Pixel> to;
  };
  // There must be at least one patch, and the source of the first is used for all.
  const BitmapSource& source = *patches.front().source;
  std::vector<Bitmap> bitmaps(patches.size());
  std::vector<Copy> copies;
  for (size_t i = 0; i < patches.size(); ++i) {
    const Patch::Area area = patches[i].Texels();
    const int scale = 1 << patches[i].halvings;
    // One texel of border is added on each side, at the size before halving: 100 by 50 texels with
    // two halvings need 408 by 208 pixels.
    Bitmap& bitmap = bitmaps[i] = Bitmap((area.width + 2) * scale, (area.height + 2) * scale);
    for (int y = 0; y < bitmap.height; ++y) {
      copies.push_back({Inside((area.top - 1) * scale + y, source.height, source.wrapsY),
                        (area.left - 1) * scale,
                        {&bitmap.At(0, y), static_cast<size_t>(bitmap.width)}});
    }
  }
  // Sorted by source row, the copies can be served in one pass, even where several patches or a
  // repeated edge want the same row.
  std::sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) { return a.fromRow < b.fromRow; });

  auto next = copies.begin();
  source.ReadRows([&](int y, std::span<const Pixel> row) {
    if (static_cast<int>(row.size()) != source.width) return false;
    for (; next != copies.end() && next->fromRow == y; ++next) CopyRow(source, row.data(), next->left, next->to);
    return next != copies.end();
  });
  // If the rows ran out early, no half-filled bitmap is handed on. There is still one per patch,
  // as Decoder::Work pairs them by index.
  if (next != copies.end()) return std::vector<Bitmap>(patches.size());

  for (size_t i = 0; i < patches.size(); ++i) {
    // Halving must wait until the copying is done, because the spans in `copies` point into the
    // full-size bitmaps replaced here.
    for (int times = 0; times < patches[i].halvings; ++times) bitmaps[i] = bitmaps[i].Halved();
  }
  return bitmaps;
}

}  // namespace sirrel

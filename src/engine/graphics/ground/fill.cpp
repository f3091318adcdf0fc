/*
 * Cuts the area within a closed outline into textured quads, with a wash that grows with the
 * distance from the outline. Draw finds the chunks in view, has Build make those that it meets for
 * the first time, and keeps them, so the sides must not change after construction. Build asks
 * GroundIn which parts of a cell are ground, then Textured for their vertices. Cells that are
 * ground throughout are also merged into larger rectangles, which Draw hides before it adds the
 * first quad.
 */
#include "engine/graphics/ground/fill.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>

namespace sirrel {
namespace {

// Must stay below 32: a row has to fit in the bits of a CellSet entry, and MergeCells shifts 1u by
// up to this many places.
constexpr int kChunkCells = 16;
constexpr float kUsualCell = 1;
/// A trace of the picture stays however deep it lies, since a large mass of one flat colour looks like a hole.
constexpr float kDeepestWash = 0.7f;

/// One bit for each cell of a chunk, row by row.
using CellSet = std::array<uint32_t, kChunkCells>;

/// Calls `take(x, y, columns, rows)` for a few rectangles that together make up the set.
template <typename Take>
void MergeCells(CellSet cells, Take take) {
  for (int y = 0; y < kChunkCells; ++y) {
    while (cells[y]) {
      // If rows 0 and 1 are both 0110 in binary, x is 1, columns is 2 and run is 0110, and the
      // result is one rectangle of 2 by 2. A row that lacks part of the run ends the rectangle and
      // keeps its bits for a later one.
      const int x = std::countr_zero(cells[y]), columns = std::countr_one(cells[y] >> x);
      const uint32_t run = ((1u << columns) - 1) << x;
      int rows = 0;
      for (; y + rows < kChunkCells && (cells[y + rows] & run) == run; ++rows) cells[y + rows] &= ~run;
      take(x, y, columns, rows);
    }
  }
}

template <typename Side>
std::vector<Side> Touching(std::span<const Side> sides, const Rect& area) {
  std::vector<Side> found;
  std::copy_if(sides.begin(), sides.end(), std::back_inserter(found), [&](auto& side) { return side.Touches(area); });
  return found;
}

// The remainder of a negative number is negative or zero, so the period is added: -1 with a period
// of 4 gives 3.
int Wrapped(int value, int period) { return (value % period + period) % period; }

}  // namespace

bool GroundFill::Side::Touches(const Rect& area) const {
  // Compares bounding boxes, so a slanting side may count although it passes the area by. That
  // costs time but loses no side.
  return to.x >= area.min.x && from.x <= area.max.x && std::max(from.y, to.y) >= area.min.y &&
         std::min(from.y, to.y) <= area.max.y;
}

float GroundFill::Side::DistanceTo(Vec2 point) const {
  const Vec2 along = to - from;
  // The nearest point of the side, not of the endless line through it. The side must have some
  // length, or this divides by zero.
  return Length(point - from - along * std::clamp(Dot(point - from, along) / Dot(along, along), 0.0f, 1.0f));
}

GroundFill::GroundFill(std::span<const Edge> edges, Picture picture, float fadeDepth, Vec2 anchor)
    : picture(picture), fadeDepth(std::max(fadeDepth, 0.01f)), anchor(anchor) {
  for (const Edge& edge : edges) {
    for (size_t i = 0; i + 1 < edge.points.size(); ++i) {
      const Vec2 a = edge.points[i], b = edge.points[i + 1];
      // Turning the sides loses which way the outline runs. GroundIn does not need it, as it goes
      // by their order from bottom to top.
      sides.push_back(a.x <= b.x ? Side{a, b} : Side{b, a});
    }
  }
  if (!picture) return;
  // A whole number of cells makes up a tile, so no cell straddles two tiles. A picture 2.6 wide
  // gets 3 columns of about 0.87; one 0.3 wide still gets 1.
  columnsInTile = std::max(1, static_cast<int>(std::round(picture->rect.Width() / kUsualCell)));
  rowsInTile = std::max(1, static_cast<int>(std::round(picture->rect.Height() / kUsualCell)));
  cellSize = {picture->rect.Width() / columnsInTile, picture->rect.Height() / rowsInTile};
}

void GroundFill::Draw(DrawList& list, const Rect& seen, const Affine& place, const Paint& paint) {
  const auto chunkAt = [](float offset, float cell) {
    return static_cast<int>(std::floor(offset / (cell * kChunkCells)));
  };
  std::vector<const Chunk*> shown;
  for (int y = chunkAt(seen.min.y - anchor.y, cellSize.y); y <= chunkAt(seen.max.y - anchor.y, cellSize.y); ++y) {
    for (int x = chunkAt(seen.min.x - anchor.x, cellSize.x); x <= chunkAt(seen.max.x - anchor.x, cellSize.x); ++x) {
      // Adding to a map leaves its other entries where they are, so the pointers in `shown` stay
      // valid.
      const auto [entry, isNew] = chunks.try_emplace({x, y});
      if (isNew) entry->second = Build(x, y);
      shown.push_back(&entry->second);
    }
  }

  for (const Chunk* chunk : shown) {
    for (const Rect& area : chunk->inside) list.Hide(area, place, paint);
  }
  for (const Chunk* chunk : shown) {
    for (const auto& quad : chunk->textured) {
      if (quad[1].position.x < seen.min.x || quad[0].position.x > seen.max.x) continue;
      list.AddQuad(picture, quad, place, paint, true);
    }
  }
}

Rect GroundFill::Cells(int x, int y, int columns, int rows) const {
  return {anchor + Vec2{x * cellSize.x, y * cellSize.y},
          anchor + Vec2{(x + columns) * cellSize.x, (y + rows) * cellSize.y}};
}

GroundFill::Chunk GroundFill::Build(int chunkX, int chunkY) const {
  const int left = chunkX * kChunkCells, bottom = chunkY * kChunkCells;
  const auto nearChunk = Touching<Side>(sides, Cells(left, bottom, kChunkCells, kChunkCells).Grown(fadeDepth));

  Chunk chunk;
  CellSet inside{};
  for (int x = 0; x < kChunkCells; ++x) {
    const Rect foot = Cells(left + x, bottom, 1, 1);
    // Sides far above and below are needed too, since GroundIn counts all the sides in the column
    // to tell ground from air.
    const auto column = Touching<Side>(sides, {{foot.min.x, -INFINITY}, {foot.max.x, INFINITY}});
    for (int y = 0; y < kChunkCells; ++y) {
      const Rect cell = Cells(left + x, bottom + y, 1, 1);
      const std::vector<Shape> shapes = GroundIn(cell, column);
      if (shapes.empty()) continue;
      const auto near = Touching<Side>(nearChunk, cell.Grown(fadeDepth));
      // An exact comparison works here, because GroundIn takes the corners of a full cell from the
      // cell's own limits.
      const bool whole = shapes[0] == Shape{cell.min, {cell.max.x, cell.min.y}, cell.max, {cell.min.x, cell.max.y}};
      // A whole cell goes into both lists: as a bit here and as a textured quad below.
      inside[y] |= static_cast<uint32_t>(whole) << x;
      for (const Shape& shape : shapes) chunk.textured.push_back(Textured(shape, left + x, bottom + y, near));
    }
  }
  MergeCells(inside, [&](int x, int y, int columns, int rows) {
    chunk.inside.push_back(Cells(left + x, bottom + y, columns, rows));
  });
  return chunk;
}

// The cell is sliced wherever the outline bends in it, enters or leaves it. Within a slice the sides do not cross,
// and going upwards they lead into the ground and out of it by turns.
std::vector<GroundFill::Shape> GroundFill::GroundIn(const Rect& cell, std::span<const Side> column) {
  std::vector<float> cuts = {cell.min.x, cell.max.x};
  for (const Side& side : column) {
    for (const Vec2 end : {side.from, side.to}) {
      if (end.y >= cell.min.y && end.y <= cell.max.y) cuts.push_back(end.x);
    }
    for (const float y : {cell.min.y, cell.max.y}) {
      // Ends on the same side of the line mean no crossing. This also skips level sides, for which
      // the next line would divide by zero.
      if ((side.from.y < y) == (side.to.y < y)) continue;
      cuts.push_back(std::lerp(side.from.x, side.to.x, (y - side.from.y) / (side.to.y - side.from.y)));
    }
  }
  std::erase_if(cuts, [&](float x) { return x < cell.min.x || x > cell.max.x; });
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

  std::vector<Shape> shapes;
  std::vector<std::array<float, 3>> heights;  // In the middle of the slice, at its left and at its right.
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    const float left = cuts[i], right = cuts[i + 1], middle = (left + right) / 2;
    heights.clear();
    for (const Side& side : column) {
      // A side includes its left end but not its right, so where two sides meet just one counts.
      // Upright sides drop out, which keeps HeightAt from dividing by zero.
      if (side.from.x > middle || side.to.x <= middle) continue;
      const auto at = [&](float x) { return std::clamp(side.HeightAt(x), cell.min.y, cell.max.y); };
      const float y = at(middle);
      heights.push_back(y > cell.min.y && y < cell.max.y ? std::array{y, at(left), at(right)} : std::array{y, y, y});
    }
    std::sort(heights.begin(), heights.end());
    // In a cell from 0 to 1, sides at -3, -1, 0.5 and 4 are clamped to 0, 0, 0.5 and 1. The first
    // pair has no height and is dropped; the second gives ground from 0.5 to 1. Leaving out the
    // sides below the cell could upset the pairing.
    for (size_t j = 0; j + 1 < heights.size(); j += 2) {
      const auto &floor = heights[j], &roof = heights[j + 1];
      if (floor[0] < roof[0]) {
        shapes.push_back({{{left, floor[1]}, {right, floor[2]}, {right, roof[2]}, {left, roof[1]}}});
      }
    }
  }
  return shapes;
}

std::array<Vertex, 4> GroundFill::Textured(const Shape& shape, int x, int y, std::span<const Side> near) const {
  // Measuring from the corner of the tile, rather than wrapping each vertex, lets the right side
  // of the last cell get u = 1 and not 0.
  const Vec2 tileCorner = Cells(x - Wrapped(x, columnsInTile), y - Wrapped(y, rowsInTile), 1, 1).min;
  std::array<Vertex, 4> quad;
  for (size_t i = 0; i < quad.size(); ++i) {
    float depth = fadeDepth;
    // Sides beyond fadeDepth were left out of `near`, and could not lower the depth anyway.
    for (const Side& side : near) depth = std::min(depth, side.DistanceTo(shape[i]));
    const Vec2 inTile = shape[i] - tileCorner;
    quad[i] = {.position = shape[i],
               .uv = {inTile.x / (cellSize.x * columnsInTile), 1 - inTile.y / (cellSize.y * rowsInTile)},
               .wash = picture ? std::min(depth / fadeDepth, kDeepestWash) : 1};
  }
  return quad;
}

}  // namespace sirrel

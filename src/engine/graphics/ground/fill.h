#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/ground/edges.h"

namespace sirrel {

/// The inside of a piece of ground: a tiled picture that fades towards one colour away from the outline. It is cut into
/// square cells, a chunk of them at a time as they come into view.
class GroundFill {
 public:
  /// `anchor` is a corner of some tile.
  GroundFill(std::span<const Edge> edges, Picture picture, float fadeDepth, Vec2 anchor);

  /// `seen` is the part that is in view. The deep colour is the paint's wash.
  void Draw(DrawList& list, const Rect& seen, const Affine& place, const Paint& paint);

 private:
  /// A straight piece of the outline, from left to right.
  struct Side {
    Vec2 from, to;

    float HeightAt(float x) const { return from.y + (to.y - from.y) * (x - from.x) / (to.x - from.x); }
    bool Touches(const Rect& area) const;
    float DistanceTo(Vec2 point) const;
  };
  struct Chunk {
    std::vector<std::array<Vertex, 4>> textured;
    std::vector<Rect> inside;  ///< Large areas that are wholly ground.
  };
  using Shape = std::array<Vec2, 4>;

  Rect Cells(int x, int y, int columns, int rows) const;
  Chunk Build(int chunkX, int chunkY) const;
  static std::vector<Shape> GroundIn(const Rect& cell, std::span<const Side> column);
  std::array<Vertex, 4> Textured(const Shape& shape, int x, int y, std::span<const Side> near) const;

  std::vector<Side> sides;
  Picture picture;
  float fadeDepth;
  Vec2 anchor;
  int columnsInTile = 1, rowsInTile = 1;
  Vec2 cellSize = {1, 1};
  std::map<std::pair<int, int>, Chunk> chunks;
};

}  // namespace sirrel

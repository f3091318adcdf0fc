#pragma once

#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/ground/edges.h"

namespace sirrel {

/// The pictures that line the edges of a piece of ground, in the order in which they are added.
class GroundStrips {
 public:
  /// Lays a tiled picture along an edge. It is sheared rather than turned, so it never folds, and what stands or
  /// hangs in it stays upright.
  void AddStrip(const Edge& edge, Picture picture);
  /// Ends a top edge at its outer corners.
  void AddCaps(const Edge& edge, Picture cap);

  void Draw(DrawList& list, const Rect& seen, const Affine& place, const Paint& paint) const;

 private:
  struct Patch {
    Picture picture;
    std::array<Vertex, 4> corners;
    Rect box;
  };

  void AddPatch(Picture picture, const std::array<Vertex, 4>& corners);

  std::vector<Patch> patches;
};

}  // namespace sirrel

#pragma once

#include <span>
#include <vector>

#include "engine/graphics/bitmap_source.h"
#include "engine/graphics/quad.h"

namespace sirrel {

/// What the atlas loads and forgets as one: a source at one size, or one tile of a large source.
struct Patch {
  /// The side of a tile, in texels and without its border.
  static constexpr int kTileSide = 270;

  /// In texels of the halved source.
  struct Area {
    int left, top, width, height;
  };

  const BitmapSource* source = nullptr;
  uint8_t halvings = 0;
  Quad::Tile tile;

  static Patch Of(const Quad& quad) { return {quad.source, quad.halvings, quad.tile}; }
  bool operator==(const Patch&) const = default;

  /// Unlike the source's address, never used for another patch.
  uint64_t Key() const {
    return static_cast<uint64_t>(source->id) << 24 | halvings << 16 | tile.column << 8 | tile.row;
  }
  Area Texels() const;
};

/// Fills `tiled` with `quads`, in order, with those of large pictures cut along the edges of tiles. Only the tiles
/// that reach the screen then have to be in memory.
void CutIntoTiles(std::span<const Quad> quads, const PixelBox& screen, std::vector<Quad>& tiled);

/// The pixels of patches of one source, each with a border of one texel for filtering: its neighbours, else the edge
/// again or, along an axis that wraps, the opposite edge. They are empty if the source cannot be read.
std::vector<Bitmap> Decode(std::span<const Patch> patches);

}  // namespace sirrel

#pragma once

#include <vector>

#include "engine/graphics/strewing.h"

namespace sirrel {

/// What ground is made of: a file of content/grounds.
struct GroundMaterial {
  /// Pictures strewn along the edges, in front of the ground or behind it.
  struct Trim : Strewing {
    bool behind = false;
    FIELDS(pictures, on, gap, scale, offset, tint, flip, sway, behind)
  };

  Picture fill;
  /// The fill fades towards this colour, at a rate that would reach it `fadeDepth` from the outline.
  Color deep = kBlack;
  float fadeDepth = 3.5f;
  /// How uneven walls and undersides are drawn; 0 for masonry.
  float rough = 0.16f;
  Picture top, wall, under;
  Picture cap;
  std::vector<Trim> trim;
  FIELDS(fill, deep, fadeDepth, rough, top, wall, under, cap, trim)
};

}  // namespace sirrel

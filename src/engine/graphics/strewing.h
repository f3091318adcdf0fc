#pragma once

#include <span>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/ground/edges.h"

namespace sirrel {

/// The edges of an outline on which something grows.
NAMED_ENUM(StrewnOn, TOP, UNDER)

/// How pictures are strewn. A pair is the least and the most of a value that each picture draws anew.
struct Strewing {
  std::vector<Picture> pictures;
  StrewnOn on = StrewnOn::TOP;
  Vec2 gap = {2, 5};
  Vec2 scale = {1, 1};
  /// How far outwards from an edge, or upwards from a line.
  Vec2 offset;
  /// One colour, or several between which each picture's lies.
  std::vector<Color> tint;
  /// Whether half of them are mirrored.
  bool flip = true;
  /// How many degrees the wind leans them.
  float sway = 0;
};

/// Pictures that have been strewn. The same place and seed always give the same ones.
class StrewnPictures {
 public:
  explicit StrewnPictures(uint32_t seed = 0) : seed(seed) {}

  void AlongEdges(const Strewing& strewing, std::span<const Edge> edges);
  void AlongLine(const Strewing& strewing, std::span<const Vec2> line, Vec2 outwards = {0, 1});
  void InBox(const Strewing& strewing, const Rect& box);
  void KeepBetween(float left, float right);

  /// With a `scroll` other than 1, each lies at its place only while the camera is there, and passes at that pace.
  void Draw(DrawList& list, const Affine& place, const Paint& paint, Vec2 scroll = {1, 1}) const;

 private:
  struct Item {
    Picture picture;
    Vec2 at;
    Vec2 scale;
    Color tint;
    float sway;
    float reach;
  };

  void Add(const Strewing& strewing, Vec2 at, Random& random);

  uint32_t seed;
  std::vector<Item> items;
};

}  // namespace sirrel

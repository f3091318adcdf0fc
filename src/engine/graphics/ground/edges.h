#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace sirrel {

/// Which way a stretch of an outline faces.
enum class Facing { TOP, UNDER, LEFT, RIGHT };

/// A stretch of an outline that faces one way throughout. Its points go clockwise round the ground.
struct Edge {
  Facing facing = Facing::TOP;
  std::vector<Vec2> points;
  /// Whether the ground ends there in an outer corner, rather than running on into a hollow one.
  bool startsOuter = true;
  bool endsOuter = true;
  /// At a sharp outer corner: how far the ground recedes along the edge for each unit of depth.
  float startUndercut = 0;
  float endUndercut = 0;

  bool IsWall() const { return facing == Facing::LEFT || facing == Facing::RIGHT; }
  /// The axis direction that leads out of the ground.
  Vec2 Outwards() const;
  /// The axis direction in which its points run.
  Vec2 Along() const { return -Perpendicular(Outwards()); }
};

/// Splits a closed outline, given either way round, into its edges.
std::vector<Edge> SplitIntoEdges(std::span<const Vec2> outline);

/// Makes a wall or an underside uneven by up to `amount`. Its ends stay where they are.
void Roughen(Edge& edge, float amount);

/// Draws the points between the ends of a wall or an underside into the ground by `depth`.
void Inset(Edge& edge, float depth);

/// A number that depends on nothing but the place, to seed what grows there.
uint32_t SeedAt(Vec2 place);

}  // namespace sirrel

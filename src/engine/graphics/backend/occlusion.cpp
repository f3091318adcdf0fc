/*
 * Saves drawing pixels that something in front covers anyway. RemoveHidden clips the occluders to
 * the screen, drops the small ones and collects for each large quad those in front of it. A quad
 * that one of them covers alone is left out, and an upright one goes to AddVisibleParts, which
 * calls itself on what remains around an occluder. One threshold, a share of the screen's area,
 * decides throughout what is too small to matter.
 */
#include "engine/graphics/backend/occlusion.h"

namespace sirrel {
namespace {

/// A cut makes more triangles, which cost about as much as filling this share of the screen.
constexpr float kWorthCutting = 1.0f / 400;

/// The part of an upright quad that lies in `box`.
Quad Cut(const Quad& quad, const PixelBox& box) {
  const Quad::Corner &from = quad.corners[0], &to = quad.corners[2];
  const auto corner = [&](float x, float y) {
    const float u = from.u + (to.u - from.u) * (x - from.x) / (to.x - from.x);
    const float v = from.v + (to.v - from.v) * (y - from.y) / (to.y - from.y);
    return Quad::Corner{x, y, u, v, from.multiply, from.add};
  };
  Quad part = quad;
  part.corners = {corner(box.left, box.bottom), corner(box.right, box.bottom), corner(box.right, box.top),
                  corner(box.left, box.top)};
  return part;
}

void AddVisibleParts(const Quad& quad, const PixelBox& box, std::span<const PixelBox> hidden, float smallest,
                     std::vector<Quad>& visible) {
  if (box.Empty()) return;
  for (size_t i = 0; i < hidden.size() && box.Area() >= smallest; ++i) {
    const PixelBox gap = box.Within(hidden[i]);
    if (gap.Area() < smallest) continue;
    // What remains are strips above and below the gap over the full width, and pieces to its left
    // and right. For a box of 100 by 100 and a gap from 20 to 60 both ways, they measure 4000,
    // 2000, 800 and 1600. Earlier occluders overlap the box too little, so only later ones are
    // tried on them.
    for (const PixelBox& rest :
         {PixelBox{box.left, gap.top, box.right, box.top}, PixelBox{box.left, box.bottom, box.right, gap.bottom},
          PixelBox{box.left, gap.bottom, gap.left, gap.top}, PixelBox{gap.right, gap.bottom, box.right, gap.top}}) {
      AddVisibleParts(quad, rest, hidden.subspan(i + 1), smallest, visible);
    }
    return;
  }
  visible.push_back(Cut(quad, box));
}

}  // namespace

void RemoveHidden(std::span<const Quad> quads, std::span<const Occluder> occluders, const PixelBox& screen,
                  std::vector<Quad>& visible) {
  const float smallest = screen.Area() * kWorthCutting;
  std::vector<Occluder> largestFirst(occluders.begin(), occluders.end());
  for (Occluder& occluder : largestFirst) occluder.box = occluder.box.Within(screen);
  std::erase_if(largestFirst, [&](const Occluder& occluder) { return occluder.box.Area() < smallest; });
  std::sort(largestFirst.begin(), largestFirst.end(), [](auto& a, auto& b) { return a.box.Area() > b.box.Area(); });

  visible.clear();
  std::vector<PixelBox> hidden;
  for (size_t i = 0; i < quads.size(); ++i) {
    const Quad& quad = quads[i];
    const PixelBox box = quad.Box().Within(screen);
    if (box.Empty()) continue;
    // Quads that write the mask stay whole, because later quads are tested against the shape they
    // leave in the stencil buffer.
    if (box.Area() < smallest || quad.masking == Masking::WRITE) {
      visible.push_back(quad);
      continue;
    }
    hidden.clear();
    for (const Occluder& occluder : largestFirst) {
      if (i < occluder.quadsBehind && box.Within(occluder.box).Area() >= smallest) hidden.push_back(occluder.box);
    }
    const auto hidesAll = [&](const PixelBox& other) { return box.Within(other).Area() >= box.Area(); };
    if (std::any_of(hidden.begin(), hidden.end(), hidesAll)) continue;
    if (quad.upright) {
      AddVisibleParts(quad, box, hidden, smallest, visible);
    } else {
      visible.push_back(quad);
    }
  }
}

}  // namespace sirrel

/*
 * Draws marks whose sizes are given in pixels, divided by the list's PixelsPerUnit to get units of
 * its view. The view therefore has to be set before a mark is added.
 */
#include "engine/graphics/debug_drawing.h"

#include "engine/graphics/draw_list.h"
#include "engine/graphics/text_layout.h"

namespace sirrel {
namespace {

constexpr float kLinePixels = 1.5f;
constexpr float kLabelPixels = 14;

}  // namespace

void MarkLine(DrawList& list, Vec2 from, Vec2 to, Color color) {
  list.AddLine(from, to, kLinePixels / list.PixelsPerUnit(), {.color = color});
}

void MarkOutline(DrawList& list, std::span<const Vec2> points, Color color, bool closed) {
  // Each point is joined to the one before it. Of 4 points, a closed outline starts by joining 3
  // to 0, an open one by joining 0 to 1.
  for (size_t i = closed ? 0 : 1; i < points.size(); ++i) {
    MarkLine(list, points[(i + points.size() - 1) % points.size()], points[i], color);
  }
}

void MarkLabel(DrawList& list, Vec2 at, std::string_view text, Color color) {
  const TextLayout layout = LayOutText(text, {.size = kLabelPixels / list.PixelsPerUnit(), .align = 0.5f});
  // `place` is the label's upper left corner, with the text running down from it, so the lower
  // edge rests on `at`.
  const Affine place = Affine::Of(at + Vec2{-layout.size.x / 2, layout.size.y});
  list.AddRect({{0, -layout.size.y}, {layout.size.x, 0}}, place, {.color = kBlack.WithAlpha(0.55f)});
  DrawText(list, layout, place, {.color = color});
}

}  // namespace sirrel

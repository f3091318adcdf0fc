/*
 * Lays out words in their object's area and draws them over their shadow and outline. The layout
 * is stored with the inputs it was made from and is rebuilt only when one of them differs, so
 * measuring and drawing can both ask for it. Shrinking is done by trial layouts at ever smaller
 * sizes.
 */
#include "engine/ui/text.h"

#include "engine/graphics/draw_list.h"
#include "engine/input/input.h"

namespace sirrel {
namespace {

constexpr float kShrinkStep = 0.95f;
// These two are shares of the text's size.
constexpr Vec2 kShadowOffset{0.03f, -0.06f};
constexpr float kOutlineWidth = 0.06f;
constexpr int kOutlineCopies = 8;

/// 0, 0.5 or 1.
template <class Alignment>
float Share(Alignment alignment) {
  // Relies on the enumerators' order: the first gives 0, the second 0.5 and the third 1.
  return static_cast<float>(alignment) / 2;
}

}  // namespace

REGISTER(Text)

TextLayout Text::LayOut(const Order& order) {
  TextStyle style{.size = order.size,
                  .bold = order.bold,
                  .wrapWidth = order.wrap ? order.room.x : 0,
                  .align = Share(order.align),
                  .lineSpacing = order.lineSpacing};
  const bool shrinks = order.shrinkTo > 0 && order.room != Vec2{};
  while (true) {
    TextLayout layout = LayOutText(order.words, style);
    const bool fits = layout.size.x <= order.room.x + 0.5f && layout.size.y <= order.room.y;
    if (fits || !shrinks || style.size <= order.shrinkTo) return layout;
    // Never goes below shrinkTo: from 36 with a limit of 34 the sizes are 36, 34.2 and 34. The
    // last layout is returned even if it does not fit.
    style.size = std::max(style.size * kShrinkStep, order.shrinkTo);
  }
}

const TextLayout& Text::Layout() const {
  const bool namesKeys = !textForKeys.empty() && !Input::TouchScreenInUse();
  Order order{namesKeys ? textForKeys : text, Area().Size(), size, shrinkTo, lineSpacing, align, bold, wrap};
  if (order != laidOut) {
    layout = LayOut(order);
    laidOut = std::move(order);
  }
  return layout;
}

Vec2 Text::Corner() const {
  const Rect area = Area();
  const Vec2 block = PreferredSize();
  // In an area 100 high from y 0, a block 40 high set to MIDDLE has 30 below it, so its top is at
  // 70.
  return area.min + (area.Size() - block) * Vec2{Share(align), Share(verticalAlign)} + Vec2{0, block.y};
}

void Text::Draw(DrawList& list, const Affine& place, float alpha) {
  alpha *= color.a;
  if (alpha <= 0) return;
  // Corner brings the layout up to date through PreferredSize, so it must come before the lambda
  // reads `layout`.
  const Vec2 corner = Corner();
  const auto draw = [&](Vec2 offset, Color ink, float opacity) {
    DrawText(list, layout, place * Affine::Of(corner + offset * layout.style.size), {.color = ink.WithAlpha(opacity)});
  };
  if (shadow.a > 0) draw(kShadowOffset, shadow, shadow.a * alpha);
  // The copies overlap, so they must fade faster than the letters to seem to fade with them.
  for (int i = 0; outline.a > 0 && i < kOutlineCopies; ++i) {
    draw(Direction(360.0f * i / kOutlineCopies) * kOutlineWidth, outline, outline.a * alpha * alpha * alpha);
  }
  draw({}, color, alpha);
}

}  // namespace sirrel

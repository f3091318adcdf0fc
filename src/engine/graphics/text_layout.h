#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace sirrel {

class DrawList;
struct Paint;

/// How a text is set. Lengths are in whatever units it is drawn in.
struct TextStyle {
  float size = 32;
  bool bold = false;
  float wrapWidth = 0;    ///< 0 breaks lines only where the text does.
  float align = 0;        ///< Lines lie to the left (0), in the middle (0.5) or to the right (1) of the block.
  float lineSpacing = 1;  ///< Multiplies the usual distance between lines.
};

/// One character of a text that has been set.
struct PlacedGlyph {
  char32_t character = 0;
  size_t byte = 0;  ///< Where it starts in the text.
  int line = 0;
  Vec2 pen = {};  ///< Its start on the baseline.
  float advance = 0;
};

/// A text set in lines. The block's upper left corner is the origin and y is up, so it lies below the x axis.
struct TextLayout {
  TextStyle style;
  std::vector<PlacedGlyph> glyphs;  ///< Every character, spaces and line breaks too.
  Vec2 size = {};                   ///< The longest line by the height of all lines.
  int lines = 0;
};

/// Sets UTF-8 text, breaking it at spaces and hyphens, and inside a word that is longer than a line. Needs no window.
TextLayout LayOutText(std::string_view text, const TextStyle& style);

void DrawText(DrawList& list, const TextLayout& layout, const Affine& place, const Paint& paint);
/// One glyph of a layout; give it a place and paint of its own to move, scale or colour it.
void DrawGlyph(DrawList& list, const PlacedGlyph& glyph, const TextStyle& style, const Affine& place,
               const Paint& paint);

}  // namespace sirrel

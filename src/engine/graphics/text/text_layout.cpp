#include "engine/graphics/text_layout.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/text/typeface.h"
#include "engine/services/utf8.h"

namespace sirrel {
namespace {

constexpr float kLineHeight = 1.22f;
/// From the middle of a line down to its baseline, so that capitals and small letters look centred in it.
constexpr float kBaselineBelowMiddle = 0.31f;

bool IsBlank(char32_t character) { return character <= U' '; }

/// Sets the pens of as many glyphs as go on a line, and tells how many those are.
size_t FillLine(std::span<PlacedGlyph> glyphs, const TextStyle& style) {
  // A text must still fit when it is set again at the width that it was measured to have.
  const float limit = style.wrapWidth > 0 ? style.wrapWidth + style.size * 0.001f : INFINITY;
  float x = 0;
  size_t lastBreak = 0;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    PlacedGlyph& glyph = glyphs[i];
    if (i > 0) x += typeface::Kerning(glyphs[i - 1].character, glyph.character, style.bold) * style.size;
    glyph.pen.x = x;
    x += glyph.advance;
    if (glyph.character == U'\n') return i + 1;
    if (i > 0 && x > limit && !IsBlank(glyph.character)) return lastBreak ? lastBreak : i;
    if (IsBlank(glyph.character) || glyph.character == U'-') lastBreak = i + 1;
  }
  return glyphs.size();
}

float InkWidth(std::span<const PlacedGlyph> line) {
  const auto last = std::find_if(line.rbegin(), line.rend(), [](auto& glyph) { return !IsBlank(glyph.character); });
  return last == line.rend() ? 0 : last->pen.x + last->advance;
}

/// Large lettering comes in fewer sizes, so that a title which grows does not fill the atlas.
int BitmapSize(float pixels) {
  constexpr int kLargestExact = 64, kStep = 16, kLargest = 256;
  if (pixels <= kLargestExact) return std::max(static_cast<int>(std::round(pixels)), 2);
  return static_cast<int>(std::ceil(std::min<float>(pixels, kLargest) / kStep)) * kStep;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style) {
  TextLayout layout{.style = style, .glyphs = {}};
  size_t byte = 0;
  for (const char32_t character : DecodeUtf8(text)) {
    const float advance = character < U' ' ? 0 : typeface::Advance(character, style.bold) * style.size;
    layout.glyphs.push_back({.character = character, .byte = byte, .advance = advance});
    const std::string encoded = EncodeUtf8({&character, 1});
    byte += text.substr(byte).starts_with(encoded) ? encoded.size() : 1;
  }

  const float lineHeight = style.size * kLineHeight * style.lineSpacing;
  std::vector<float> widths;
  for (std::span<PlacedGlyph> rest = layout.glyphs; !rest.empty(); ++layout.lines) {
    const std::span<PlacedGlyph> line = rest.first(FillLine(rest, style));
    for (PlacedGlyph& glyph : line) {
      glyph.line = layout.lines;
      glyph.pen.y = -(layout.lines + 0.5f) * lineHeight - kBaselineBelowMiddle * style.size;
    }
    widths.push_back(InkWidth(line));
    layout.size = {std::max(layout.size.x, widths.back()), layout.size.y + lineHeight};
    rest = rest.subspan(line.size());
  }
  for (PlacedGlyph& glyph : layout.glyphs) glyph.pen.x += (layout.size.x - widths[glyph.line]) * style.align;
  return layout;
}

void DrawText(DrawList& list, const TextLayout& layout, const Affine& place, const Paint& paint) {
  for (const PlacedGlyph& glyph : layout.glyphs) DrawGlyph(list, glyph, layout.style, place, paint);
}

void DrawGlyph(DrawList& list, const PlacedGlyph& glyph, const TextStyle& style, const Affine& place,
               const Paint& paint) {
  const float pixels = style.size * Length(place.y) * list.PixelsPerUnit();
  if (IsBlank(glyph.character) || paint.color.a <= 0 || !(pixels >= 1)) return;
  const int bitmapSize = BitmapSize(pixels);
  const GlyphBitmap& bitmap = typeface::Glyph(glyph.character, style.bold, bitmapSize);

  // Upright lettering is crispest with one texel to a pixel. Snapping the block first makes its letters move as one.
  Affine atPen = {place.x, place.y, place.Point(glyph.pen)};
  float texel = style.size / bitmapSize;
  if (place.x.y == 0 && std::abs(pixels - bitmapSize) <= 0.5f) {
    atPen.origin = list.SnapToPixel(list.SnapToPixel(place.origin) + (atPen.origin - place.origin));
    texel = style.size / pixels;
  }
  const Rect area = {Vec2{static_cast<float>(bitmap.left), static_cast<float>(bitmap.top - bitmap.height)} * texel,
                     Vec2{static_cast<float>(bitmap.left + bitmap.width), static_cast<float>(bitmap.top)} * texel};
  list.AddBitmap(bitmap, area, atPen, paint);
}

}  // namespace sirrel

#pragma once

#include "engine/graphics/bitmap_source.h"

namespace sirrel {

/// One character at one size in pixels, white on nothing.
class GlyphBitmap : public BitmapSource {
 public:
  GlyphBitmap(Bitmap bitmap, int left, int top);
  void ReadRows(const RowReader& reader) const override { bitmap.ReadRows(reader); }

  /// Its upper left corner from the pen's place on the baseline, y up.
  const int left, top;

 private:
  Bitmap bitmap;
};

/// The game's lettering, for the main thread only. Measures are shares of the font size, and need no OpenGL.
namespace typeface {

float Advance(char32_t character, bool bold);
float Kerning(char32_t left, char32_t right, bool bold);
const GlyphBitmap& Glyph(char32_t character, bool bold, int pixels);

}  // namespace typeface
}  // namespace sirrel

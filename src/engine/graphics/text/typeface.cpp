/*
 * Measures and draws single characters with SDL_ttf and remembers the results. LetterFor settles
 * once which face draws a character, and Advance, Kerning and Glyph then read or fill what is kept
 * with that letter. Faces and letters are static and nothing is dropped from them, so a bitmap
 * handed out by Glyph stays where it is until the program ends.
 */
#include "engine/graphics/text/typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/core/content_files.h"
#include "engine/core/fault.h"

namespace sirrel {
namespace {

/// So large that whole pixels measure finely enough for every size.
constexpr int kMeasuringSize = 512;

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

/// A font file, opened once to measure with and once to draw with, since a change of size empties a font's caches.
class Face {
 public:
  explicit Face(const std::string& name) : measuring(Open(name)), drawing(Open(name)) {}

  // False for a font that could not be opened, so NewLetter does not hand out a face that has
  // nothing to measure with.
  bool Has(char32_t character) const { return measuring && TTF_GlyphIsProvided32(measuring.get(), character); }

  float Advance(char32_t character) const {
    int advance = 0;
    TTF_GlyphMetrics32(measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    return static_cast<float>(advance) / kMeasuringSize;
  }

  float Kerning(char32_t left, char32_t right) const {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(measuring.get(), left, right)) / kMeasuringSize;
  }

  std::unique_ptr<GlyphBitmap> Draw(char32_t character, int pixels) {
    TTF_Font* font = drawing.get();
    // Both fonts are opened at kMeasuringSize, so drawingSize starts out true and the size is set
    // only when it differs.
    if (std::exchange(drawingSize, pixels) != pixels) TTF_SetFontSize(font, pixels);
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, nullptr);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
        TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!line) return std::make_unique<GlyphBitmap>(Bitmap(), 0, 0);
    // The surface begins at the pen, or left of it if the glyph reaches back, and its top lies at
    // the ascent or at a glyph that rises higher.
    return Crop(*line, std::min(minX, 0), std::max(maxY, TTF_FontAscent(font)));
  }

 private:
  static Font Open(const std::string& name) {
    if (!TTF_WasInit()) TTF_Init();
    Font font(TTF_OpenFont(ContentPath("fonts/" + name + ".ttf").c_str(), kMeasuringSize), TTF_CloseFont);
    if (font) {
      TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    } else {
      ReportFault("The font " + name + " cannot be read.");
    }
    return font;
  }

  /// Keeps the ink and one clear pixel around it.
  static std::unique_ptr<GlyphBitmap> Crop(const SDL_Surface& line, int left, int top) {
    const auto ink = [&](int x, int y) {
      return static_cast<uint8_t>(static_cast<const uint32_t*>(line.pixels)[y * (line.pitch / 4) + x] >> 24);
    };
    // The box starts inside out. Without ink it stays so, which yields an empty bitmap and keeps
    // the copying loops from running.
    int x0 = line.w, y0 = line.h, x1 = -1, y1 = -1;
    for (int y = 0; y < line.h; ++y) {
      for (int x = 0; x < line.w; ++x) {
        if (ink(x, y)) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
    }
    // Ink in columns 4 to 9 is 6 wide and gets a bitmap 8 wide, with a clear column on either
    // side.
    Bitmap bitmap = x1 < x0 ? Bitmap() : Bitmap(x1 - x0 + 3, y1 - y0 + 3);
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) bitmap.At(x - x0 + 1, y - y0 + 1) = {ink(x, y), ink(x, y), ink(x, y), ink(x, y)};
    }
    // Rows count downwards but top counts up, so 12 clear rows under a top of 50 give 50 - 12 + 1
    // = 39.
    return std::make_unique<GlyphBitmap>(std::move(bitmap), left + x0 - 1, top - y0 + 1);
  }

  Font measuring;
  Font drawing;
  int drawingSize = kMeasuringSize;
};

/// A character, with the face that draws it; none if even the stand-in is missing.
struct Letter {
  Face* face = nullptr;
  char32_t drawnAs = 0;
  float advance = 0;
  std::unordered_map<char32_t, float> kernings = {};
  std::map<int, std::unique_ptr<GlyphBitmap>> sizes = {};
};

Face& MainFace(bool bold) {
  static std::array<Face, 2> faces = {Face("regular"), Face("bold")};
  return faces[bold];
}

Face& FallbackFace() {
  static Face face("fallback");
  return face;
}

// A character missing from the bold face goes to the fallback, not to the regular face. After that
// a question mark is tried in the same way, and if that is missing too, the letter has no face and
// no width, which ends the recursion.
Letter NewLetter(char32_t character, bool bold) {
  Face& face = MainFace(bold).Has(character) ? MainFace(bold) : FallbackFace();
  if (face.Has(character)) return {&face, character, face.Advance(character)};
  return character == U'?' ? Letter{} : NewLetter(U'?', bold);
}

Letter& LetterFor(char32_t character, bool bold) {
  static std::array<std::unordered_map<char32_t, Letter>, 2> letters;
  const auto [entry, isNew] = letters[bold].try_emplace(character);
  if (isNew) entry->second = NewLetter(character, bold);
  return entry->second;
}

}  // namespace

GlyphBitmap::GlyphBitmap(Bitmap bitmap, int left, int top)
    : BitmapSource(Kind::COMPUTED), left(left), top(top), bitmap(std::move(bitmap)) {
  // The parameter of the same name has been moved from, so the member must be asked.
  width = this->bitmap.width;
  height = this->bitmap.height;
}

float typeface::Advance(char32_t character, bool bold) { return LetterFor(character, bold).advance; }

float typeface::Kerning(char32_t left, char32_t right, bool bold) {
  // This reference survives the LetterFor call below, since an unordered_map does not move its
  // elements when it grows. Letters of different faces, or without one, keep the 0 that
  // try_emplace put in.
  Letter& letter = LetterFor(left, bold);
  const auto [entry, isNew] = letter.kernings.try_emplace(right);
  if (isNew && letter.face && letter.face == LetterFor(right, bold).face) {
    entry->second = letter.face->Kerning(left, right);
  }
  return entry->second;
}

const GlyphBitmap& typeface::Glyph(char32_t character, bool bold, int pixels) {
  Letter& letter = LetterFor(character, bold);
  std::unique_ptr<GlyphBitmap>& glyph = letter.sizes[pixels];
  if (!glyph) {
    glyph = letter.face ? letter.face->Draw(letter.drawnAs, pixels) : std::make_unique<GlyphBitmap>(Bitmap(), 0, 0);
  }
  return *glyph;
}

}  // namespace sirrel

/*
 * Holds the pixel work on bitmaps: premultiplying in place, handing out rows until the reader
 * declines, and halving by averaging blocks of four.
 */
#include "engine/graphics/bitmap.h"

#include <algorithm>

namespace sirrel {

void PremultiplyAlpha(std::span<Pixel> pixels) {
  for (Pixel& pixel : pixels) {
    if (pixel.a == 255) continue;
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, so 100.
    const auto scaled = [&](int channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
    pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
  }
}

void Bitmap::ReadRows(const RowReader& reader) const {
  for (int y = 0; y < height; ++y) {
    if (!reader(y, {&At(0, y), static_cast<size_t>(width)})) return;
  }
}

Bitmap Bitmap::Halved() const {
  Bitmap half((width + 1) / 2, (height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const Pixel* upper = &At(0, 2 * y);
    // With an odd size, the last row or column is averaged with itself: a width of 5 becomes 3,
    // and the third pixel reads column 4 twice.
    const Pixel* lower = &At(0, std::min(2 * y + 1, height - 1));
    for (int x = 0; x < half.width; ++x) {
      const int left = 2 * x, right = std::min(left + 1, width - 1);
      const auto mean = [&](uint8_t Pixel::*c) {
        return static_cast<uint8_t>((upper[left].*c + upper[right].*c + lower[left].*c + lower[right].*c + 2) / 4);
      };
      half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
  return half;
}

}  // namespace sirrel

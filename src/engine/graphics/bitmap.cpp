#include "engine/graphics/bitmap.h"

#include <algorithm>

namespace sirrel {

void Bitmap::PremultiplyAlpha() {
  for (Pixel& pixel : pixels) {
    if (pixel.a == 255) continue;
    const auto scaled = [&](int channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
    pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
  }
}

Bitmap Bitmap::Halved() const {
  Bitmap half((width + 1) / 2, (height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const Pixel* upper = &At(0, 2 * y);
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

Bitmap Bitmap::Bordered(bool wrapsX, bool wrapsY) const {
  Bitmap result(width + 2, height + 2);
  for (int y = -1; y <= height; ++y) {
    const Pixel* row = &At(0, wrapsY ? (y + height) % height : std::clamp(y, 0, height - 1));
    result.At(0, y + 1) = row[wrapsX ? width - 1 : 0];
    std::copy_n(row, width, &result.At(1, y + 1));
    result.At(width + 1, y + 1) = row[wrapsX ? 0 : width - 1];
  }
  return result;
}

}  // namespace sirrel

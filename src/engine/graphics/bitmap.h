#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sirrel {

/// One pixel, as it lies in memory.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {})
      : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

  bool Empty() const { return pixels.empty(); }
  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  void PremultiplyAlpha();
  /// Half as wide and high, rounded up.
  Bitmap Halved() const;
  /// One pixel larger on every side. The border repeats the edge or, along an axis that wraps, the opposite edge.
  Bitmap Bordered(bool wrapsX, bool wrapsY) const;
};

/// Empty when the file cannot be read. Any thread may call it.
Bitmap ReadPng(const std::string& path);
/// The bytes of a PNG file; empty on failure.
std::string EncodePng(const Bitmap& bitmap);
/// Writes the file whole or not at all.
[[nodiscard]] bool WritePng(const Bitmap& bitmap, const std::string& path);

}  // namespace sirrel

#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace sirrel {

/// One pixel, as it lies in memory.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

void PremultiplyAlpha(std::span<Pixel> pixels);

/// Is given one row after another from the top, for as long as it answers true.
using RowReader = std::function<bool(int y, std::span<const Pixel> row)>;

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

  void ReadRows(const RowReader& reader) const;
  /// Half as wide and high, rounded up.
  Bitmap Halved() const;
};

/// Empty when the file cannot be read. Any thread may call it.
Bitmap ReadPng(const std::string& path);
/// Holds only one row at a time. False when the file cannot be read; any thread may call it.
bool ReadPngRows(const std::string& path, const RowReader& reader);
/// The bytes of a PNG file; empty on failure.
std::string EncodePng(const Bitmap& bitmap);
/// Writes the file whole or not at all.
[[nodiscard]] bool WritePng(const Bitmap& bitmap, const std::string& path);

}  // namespace sirrel

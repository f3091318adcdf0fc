#pragma once

#include <optional>
#include <vector>

namespace sirrel {

/// Hands out rectangles of a page, each as near to the top as it fits.
class Skyline {
 public:
  /// The upper left corner of a rectangle.
  struct Spot {
    int x, y;
  };

  Skyline(int width, int height) : height(height), filled(width / kColumn) {}

  std::optional<Spot> Take(int spotWidth, int spotHeight);

 private:
  static constexpr int kColumn = 8;

  int height;
  std::vector<int> filled;  ///< How far down each column is taken.
};

}  // namespace sirrel

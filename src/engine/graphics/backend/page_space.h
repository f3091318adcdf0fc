#pragma once

#include <bitset>
#include <optional>
#include <vector>

namespace sirrel {

/// Hands out rectangles of a page, and takes them back.
class PageSpace {
 public:
  /// Not quite a power of two, whose rows would all compete for the same lines of a processor's cache.
  static constexpr int kWidth = 4080;

  /// In texels, from the upper left.
  struct Spot {
    int x = 0, y = 0, width = 0, height = 0;
  };

  explicit PageSpace(int height = 0) : free(height / kCell, Row().set()) {}

  int Height() const { return static_cast<int>(free.size()) * kCell; }
  /// Small spots gather at the top and large ones at the bottom, so that the small do not break up the free space.
  std::optional<Spot> Take(int width, int height);
  void GiveBack(const Spot& spot) { Mark(spot, true); }

 private:
  static constexpr int kCell = 16;
  using Row = std::bitset<kWidth / kCell>;

  static int Cells(int length) { return (length + kCell - 1) / kCell; }
  /// The cells of row `top` at which so many columns and rows are free.
  Row Corners(int top, int columns, int rows) const;
  void Mark(const Spot& spot, bool isFree);

  std::vector<Row> free;
};

}  // namespace sirrel

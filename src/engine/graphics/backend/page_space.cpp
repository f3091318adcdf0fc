/*
 * Tracks the free cells of a page as one bitset per row, a set bit being a free cell, and finds
 * room by combining whole rows at once.
 */
#include "engine/graphics/backend/page_space.h"

#include <algorithm>

namespace sirrel {
namespace {

constexpr int kFewestTexelsOfLarge = 50'000;

}  // namespace

std::optional<PageSpace::Spot> PageSpace::Take(int width, int height) {
  const int lowest = static_cast<int>(free.size()) - Cells(height);
  for (int i = 0; i <= lowest; ++i) {
    const int top = width * height < kFewestTexelsOfLarge ? i : lowest - i;
    const Row corners = Corners(top, Cells(width), Cells(height));
    if (corners.none()) continue;
    int left = 0;
    while (!corners[left]) ++left;
    const Spot spot{left * kCell, top * kCell, width, height};
    Mark(spot, false);
    return spot;
  }
  return {};
}

PageSpace::Row PageSpace::Corners(int top, int columns, int rows) const {
  Row corners = free[top];
  for (int row = 1; row < rows && corners.any(); ++row) corners &= free[top + row];
  // Each round lengthens the run of free cells known to start at a bit: for 5 columns the shifts
  // are 1, 2 and 1, giving runs of 2, 4 and 5. Zeros shifted in rule out runs past the edge.
  for (int checked = 1; checked < columns && corners.any(); checked *= 2) {
    corners &= corners >> std::min(checked, columns - checked);
  }
  return corners;
}

void PageSpace::Mark(const Spot& spot, bool isFree) {
  const Row columns = ~(Row().set() << Cells(spot.width)) << spot.x / kCell;
  for (int row = spot.y / kCell; row < Cells(spot.y + spot.height); ++row) {
    free[row] = isFree ? free[row] | columns : free[row] & ~columns;
  }
}

}  // namespace sirrel

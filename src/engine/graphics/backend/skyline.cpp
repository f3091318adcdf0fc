/*
 * Packs rectangles by remembering how far down each column of 8 is taken. Gaps left beneath uneven
 * columns are never handed out again.
 */
#include "engine/graphics/backend/skyline.h"

#include <algorithm>

namespace sirrel {

std::optional<Skyline::Spot> Skyline::Take(int spotWidth, int spotHeight) {
  // Rounded up: a width of 9 takes two columns.
  const int columns = (spotWidth + kColumn - 1) / kColumn;
  std::optional<Spot> best;
  for (int first = 0; first + columns <= int(filled.size()); ++first) {
    // A start level with its left neighbour cannot come out higher than that one did.
    if (first > 0 && filled[first] == filled[first - 1]) continue;
    const int y = *std::max_element(filled.begin() + first, filled.begin() + first + columns);
    if (y + spotHeight <= height && (!best || y < best->y)) best = Spot{first * kColumn, y};
  }
  if (best) std::fill_n(filled.begin() + best->x / kColumn, columns, best->y + spotHeight);
  return best;
}

}  // namespace sirrel

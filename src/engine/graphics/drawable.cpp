/*
 * Keeps the enabled drawables on shelves and finds those that overlap a view, sorted back to
 * front. A drawable starts out loose; InView files it under a square once it has stayed put and is
 * small enough, and BoundsChanged makes it loose again. The shelves hold plain pointers, so a
 * drawable must be disabled before it is destroyed.
 */
#include "engine/graphics/drawable.h"

#include <map>
#include <tuple>

#include "engine/core/run_state.h"

namespace sirrel {
namespace {

constexpr float kSquare = 16;

/// Whatever rests and is no larger than a square is filed under the square of its centre, so that a picture looks
/// only at the squares near its view. The rest is loose, and looked at every time.
struct Shelves {
  std::map<std::pair<int, int>, std::vector<Drawable*>> squares;
  std::vector<Drawable*> loose;
};

RunState<Shelves> shelves;

std::pair<int, int> SquareOf(Vec2 point) {
  // The clamp keeps an infinite coordinate from overflowing the cast. Rounding down puts -1 in
  // square -1, not in square 0.
  const auto index = [](float value) { return static_cast<int>(std::floor(std::clamp(value / kSquare, -1e6f, 1e6f))); };
  return {index(point.x), index(point.y)};
}

bool FitsASquare(const Rect& bounds) {
  return bounds.Width() >= 0 && bounds.Width() <= kSquare && bounds.Height() >= 0 && bounds.Height() <= kSquare;
}

}  // namespace

const Rect& Drawable::Bounds() const {
  if (std::exchange(boundsStale, false)) bounds = MeasureBounds();
  return bounds;
}

std::vector<Drawable*> Drawable::InView(const Rect& view) {
  // Runs backwards, because Shelve fills the gap with the last drawable, which has then been
  // looked at already.
  for (size_t i = shelves->loose.size(); i-- > 0;) {
    Drawable& each = *shelves->loose[i];
    if (!std::exchange(each.restless, false) && FitsASquare(each.Bounds())) {
      each.Shelve(&shelves->squares[SquareOf(each.Bounds().Centre())]);
    }
  }

  std::vector<std::tuple<SortLayer, int, float, uint64_t, Drawable*>> ranked;
  const auto gather = [&](const Shelf& shelf) {
    for (Drawable* each : shelf) {
      if (!each->Bounds().Overlaps(view)) continue;
      ranked.emplace_back(each->layer, each->order, -each->Position().z, each->serial, each);
    }
  };
  gather(shelves->loose);
  // The centre of a shelved drawable is at most 8 from the sides of its bounds, so half a square
  // more is enough to find it.
  const Rect near = view.Grown(kSquare / 2);
  const auto low = SquareOf(near.min), high = SquareOf(near.max);
  for (auto square = shelves->squares.lower_bound(low), end = shelves->squares.upper_bound(high); square != end;
       ++square) {
    // The squares are ordered by x first, so the range also holds some above and below the view.
    if (square->first.second >= low.second && square->first.second <= high.second) gather(square->second);
  }

  std::sort(ranked.begin(), ranked.end());
  std::vector<Drawable*> sorted;
  sorted.reserve(ranked.size());
  for (const auto& entry : ranked) sorted.push_back(std::get<Drawable*>(entry));
  return sorted;
}

void Drawable::BoundsChanged() {
  boundsStale = restless = true;
  if (shelf) Shelve(&shelves->loose);
}

void Drawable::Enabled() {
  boundsStale = true;
  Shelve(&shelves->loose);
}

void Drawable::Disabled() { Shelve(nullptr); }

void Drawable::Shelve(Shelf* newShelf) {
  if (newShelf == shelf) return;
  if (shelf) {
    // The last drawable takes the freed place, which is quick but changes the order; InView sorts
    // anyway.
    shelf->back()->placeOnShelf = placeOnShelf;
    (*shelf)[placeOnShelf] = shelf->back();
    shelf->pop_back();
  }
  shelf = newShelf;
  if (shelf) {
    placeOnShelf = shelf->size();
    shelf->push_back(this);
  }
}

}  // namespace sirrel

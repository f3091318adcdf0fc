/*
 * Keeps the width of the virtual screen and converts between it and a window's units.
 */
#include "engine/graphics/screen.h"

#include "engine/core/run_state.h"

namespace sirrel {
namespace {

constexpr float kNarrowest = 1440;
/// Displays sold as 21:9 are up to 2.4 times as wide as high.
constexpr float kWidest = 2592;

RunState<float> width(1920);

}  // namespace

float Screen::Width() { return width; }

void Screen::Fit(Vec2 windowSize) {
  if (windowSize.x > 0 && windowSize.y > 0) {
    // A window of 1000 by 1000 would give 1080, which is raised to 1440. Within then fills 1000 by
    // 750 of it, leaving bars of 125 above and below.
    width = std::clamp(kHeight * windowSize.x / windowSize.y, kNarrowest, kWidest);
  }
}

Rect Screen::Within(Vec2 windowSize) {
  return Rect::Around(windowSize / 2, Size() * std::min(windowSize.x / Width(), windowSize.y / kHeight));
}

Vec2 Screen::FromWindow(Vec2 point, Vec2 windowSize) {
  const Rect area = Within(windowSize);
  // Window points run downwards and the screen upwards, hence the subtraction from the lower edge.
  // The minimum of 1 avoids dividing by zero.
  return Vec2{point.x - area.min.x, area.max.y - point.y} * (kHeight / std::max(area.Height(), 1.0f));
}

}  // namespace sirrel

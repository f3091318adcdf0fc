#pragma once

#include <span>
#include <string_view>

#include "engine/core/math.h"

namespace sirrel {

class DrawList;

// Marks for developers, in the list's view. They are as many pixels thick or high whatever the zoom.
void MarkLine(DrawList& list, Vec2 from, Vec2 to, Color color);
void MarkOutline(DrawList& list, std::span<const Vec2> points, Color color, bool closed = true);
/// Centred above `at`.
void MarkLabel(DrawList& list, Vec2 at, std::string_view text, Color color);

}  // namespace sirrel

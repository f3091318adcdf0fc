#pragma once

#include "engine/core/math.h"

namespace sirrel {

class DrawList;

/// Adds the part `view` of the world, graded, over a background. The list is left in that view.
void DrawWorld(DrawList& list, const Rect& view, Color background);
/// Adds what the player sees: the world through the camera that is shown, then whatever is on the screen.
void DrawScene(DrawList& list);

}  // namespace sirrel

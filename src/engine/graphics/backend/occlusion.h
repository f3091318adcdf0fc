#pragma once

#include <span>
#include <vector>

#include "engine/graphics/quad.h"

namespace sirrel {

/// Fills `visible` with `quads`, in order, less what lies off the screen or behind an occluder. Only large quads are
/// worth the trouble: upright ones are cut to their visible parts, others are dropped when wholly hidden.
void RemoveHidden(std::span<const Quad> quads, std::span<const Occluder> occluders, const PixelBox& screen,
                  std::vector<Quad>& visible);

}  // namespace sirrel

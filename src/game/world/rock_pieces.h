#pragma once

#include "engine/scene/template.h"

namespace sirrel {

/// The end of every rock that bursts: five copies of `piece`, which has a body, fly apart
/// from `at`, each at a scale between the two given.
void ScatterRockPieces(const Template& piece, Vec3 at, float leastScale = 0.05f, float greatestScale = 0.1f);

}  // namespace sirrel

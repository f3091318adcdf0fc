#pragma once

#include "engine/core/settings.h"

namespace sirrel {

NAMED_ENUM(Ease, LINEAR, IN_QUAD, OUT_QUAD, IN_OUT_QUAD, IN_CUBIC, OUT_CUBIC, IN_OUT_CUBIC, IN_SINE, OUT_SINE,
           IN_OUT_SINE, IN_EXPO, OUT_EXPO, IN_BACK, OUT_BACK, OUT_BOUNCE, OUT_ELASTIC, SPRING)

/// How far a movement has come at the share `t` of its time: exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace sirrel

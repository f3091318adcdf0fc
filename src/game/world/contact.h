#pragma once

#include "engine/physics/collider.h"

namespace sirrel {

/// Whether that is the body of the character whom the player steers.
inline bool IsCharacter(const Collider& collider) { return collider.HasTag("PlayableCharacter"); }

}  // namespace sirrel

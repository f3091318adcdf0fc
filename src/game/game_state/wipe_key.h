#pragma once

#include "engine/core/build_kind.h"
#include "engine/input/input.h"

namespace sirrel {

/// The development shortcut that deletes the player record and the checkpoint list. Only in a development build: on a
/// player's keyboard one stray Delete would throw away the torches lit and the place saved.
inline bool WipeKeyPressed() { return IsDevelopmentBuild() && Input::KeyPressed(KeyboardKey::DELETE); }

}  // namespace sirrel

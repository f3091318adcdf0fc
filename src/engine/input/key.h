#pragma once

#include <string>

#include "engine/core/settings.h"

namespace sirrel {

/// The keys that mean something. Letters are named by their place on a US keyboard.
NAMED_ENUM(KeyboardKey, NONE, LEFT, RIGHT, UP, DOWN, W, A, S, D, E, F, SPACE, ENTER, ESCAPE, TAB, BACKSPACE, DELETE,
           HOME, END)

/// One step of typing: some UTF-8 text, or else an editing key.
struct Keystroke {
  std::string text = {};
  KeyboardKey key = KeyboardKey::NONE;
};

}  // namespace sirrel

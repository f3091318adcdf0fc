#pragma once

#include <vector>

#include "engine/input/finger.h"
#include "engine/input/key.h"

namespace sirrel {

/// What the player does in this tick. It all comes from `InputFeed`.
class Input {
 public:
  /// In the order in which they came down.
  static const std::vector<Finger>& Fingers();
  /// Null if that finger is not there. Not to be kept.
  static const Finger* FindFinger(int id);

  /// A tap anywhere: a finger, or Enter, came down in this tick.
  static bool PointerPressed();
  static bool PointerHeld();
  /// The last of them came up in this tick.
  static bool PointerReleased();
  /// Where the oldest finger is, or last was.
  static Vec2 PointerPosition();

  /// Keys read as up while a text field has the focus. Behaviours ask only for development shortcuts.
  static bool KeyPressed(KeyboardKey key);
  static bool KeyHeld(KeyboardKey key);

  /// While it is on, keys go to `Keystrokes` alone and the window offers an on-screen keyboard.
  static void SetTyping(bool typing);
  static bool IsTyping();
  static const std::vector<Keystroke>& Keystrokes();

  /// False while the player uses a mouse and keys, which hints then name.
  static bool TouchScreenInUse();

  /// The tick's phase that takes in what was fed since the last one.
  static void Step();
  /// Takes what was fed since `Step` into the same tick.
  static void CatchUp();
};

}  // namespace sirrel

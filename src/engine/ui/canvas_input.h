#pragma once

namespace sirrel {

/// Hands each finger to the widget on which it came down, which keeps it until it is gone.
class CanvasInput {
 public:
  /// Whether the canvas caught that finger. It still holds in the finger's last tick, and if the widget has gone.
  static bool Caught(int fingerId);

  /// The tick's phase, straight after the input's.
  static void Step();
};

}  // namespace sirrel

#pragma once

#include "engine/scene/component.h"

namespace sirrel {

/// While it runs, keys make the gestures of stand-in fingers. Arrows or WASD hold a joystick on the left half of the
/// screen; on the right half Up, W and Space swipe up, Down and S swipe down and hold, and F taps.
class KeyGestures : public Component {
 public:
  /// How far a finger moves to push the joystick all the way.
  float stickReach = 100;
  SETTINGS(stickReach)

  /// The tick's phase, straight after the input's.
  static void Step();

 private:
  void Enabled() override;
  void Disabled() override;
  Vec2 Course();
  void Steer(Vec2 course);
  void HoldSwipeDown(bool held);

  /// Of left and right, the one that was pressed last wins.
  float lastSide = 0;
  bool steering = false;
  int ticksDown = 0;
};

}  // namespace sirrel

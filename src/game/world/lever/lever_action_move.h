#pragma once

#include <string_view>

#include "game/world/lever/machinery.h"

namespace sirrel {

/// Moves a door or a platform.
class LeverAction_Move : public Machinery {
 public:
  /// In the world.
  Vec3 moveTo;
  /// The world angles in which it always ends.
  Vec3 rotateTo;
  /// Moves by `moveByVec`, along its own axes, instead of to `moveTo`.
  bool moveBy = false;
  Vec3 moveByVec;
  float time = 1.5f;
  /// The move, but not the turn, goes by `speed` instead of `time`.
  bool constantSpeed = false;
  float speed = 0;
  /// A pull also switches its collider on.
  bool papagenosPlatformFix = false;
  SETTINGS(moveTo, rotateTo, moveBy, moveByVec, time, constantSpeed, speed, papagenosPlatformFix)

  void LeverAction() override;
  /// Moves along the world axis "x", "y" or "z". Neither form turns the object or its wheels.
  void CustomMove(std::string_view axis, float value);
  void CustomMove(Vec3 position);

 private:
  TweenOptions Movement();
};

}  // namespace sirrel

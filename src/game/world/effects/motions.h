#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// Drifts by `amount` and back, for ever.
class WorldObject_Float : public Behaviour {
 public:
  Vec3 amount;
  /// Each way.
  float time = 1;
  SETTINGS(amount, time)

 private:
  void Enabled() override;
};

/// Stays upright, however its parent turns.
class WorldObject_KeepInitialRotation : public Behaviour {
 private:
  void LateStep() override { object->SetWorldRotation({}); }
};

/// Starts a move, a scaling or both whenever it is enabled. Where "to" and "by" are both set, "to" counts.
class WorldObject_StartTween : public Behaviour {
 public:
  bool moveTo = false;
  bool moveBy = false;
  bool scaleBy = false;
  bool scaleTo = false;
  /// A point of the world, or how far to move.
  Vec3 position;
  /// The scale to reach, or the factors to grow by.
  Vec3 scale{1};
  float time = 1;
  float delay = 0;
  Ease easeType = Ease::OUT_EXPO;
  Loop loopType = Loop::NONE;
  bool ignoreTimeScale = false;
  SETTINGS(moveTo, moveBy, scaleBy, scaleTo, position, scale, time, delay, easeType, loopType, ignoreTimeScale)

 private:
  void Enabled() override;
};

}  // namespace sirrel

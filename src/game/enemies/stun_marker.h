#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// The stars that circle over a stunned enemy. Each child is one star, and its parent is the enemy.
class WorldObject_Stunned : public Behaviour {
 public:
  /// How far above the enemy's origin they circle.
  float height = 0.5f;
  SETTINGS(height)

  Event<> StunStarted;
  Event<> StunEnded;

  void StartStun();
  void EndStun();

 private:
  Routine _Circle();
  void ShowStars(bool shown);

  RoutineHandle circling;
};

}  // namespace sirrel

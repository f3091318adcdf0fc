#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// The stars that circle over a stunned enemy. Each child is one star, and its parent is the enemy.
///
/// They circle at one height over every kind's origin: each kind places its figure below that, in its own template.
class WorldObject_Stunned : public Behaviour {
 public:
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

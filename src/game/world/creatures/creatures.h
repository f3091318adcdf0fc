#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace sirrel {

/// Gives its animator's parameter "random" a new value, from 1 up, whenever it enters a group of states.
class RandomAnimationPicker : public Behaviour {
 public:
  std::string group;
  /// The highest value.
  int _animationNumber = 3;
  SETTINGS(group, _animationNumber)

 private:
  void EnteredStateGroup(std::string_view entered) override;
};

/// Has the doe graze and look up by turns.
class AnimationController_DeerDoe : public Behaviour {
 private:
  void Enabled() override;
  Routine _AnimLoop();

  RoutineHandle loop;
};

/// Keeps asking the dolphin to jump, which it does whenever it is under water.
class AnimationController_Dolphin : public Behaviour {
 private:
  void Enabled() override;
  Routine _AnimationLoop();

  RoutineHandle loop;
};

/// Shakes the bushes that the particles of its object hit.
class SquirellParticleCollision : public Behaviour {
 private:
  void ParticleHit(Object& other) override;
};

}  // namespace sirrel

#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

class Body;

/// Moves a flyer by both axes, while flight is allowed.
class PlayableCharacter_Flying : public Behaviour {
 public:
  /// On each axis; 390 makes 6.5 units a second.
  float movementSpeed = 390;
  /// Is turned to face the way of flight.
  Ref<Object> animationSprite;
  /// Allows flight as it is enabled, for scenes that have no cutscene to do so.
  bool fliesAtOnce = false;
  SETTINGS(movementSpeed, animationSprite, fliesAtOnce)

  /// The input of this step; 0 while flight is off.
  float xAxis = 0;
  float yAxis = 0;

  /// It outlasts scenes: each level's cutscenes set it.
  static inline RunState<bool> canFly;

  /// With the direction on each axis: -1, 0 or 1. It comes in every step of sideways flight.
  static inline Event<float, float> ChangedMovement;
  static inline Event<> StoppedFlying;
  /// In every step with flight off and ground just below.
  Event<> Grounded;

  static void StopMovement();
  /// Does nothing for the dead.
  static void EnableMovement();

 private:
  void Enabled() override;
  void PhysicsStep() override;
  void FrameStep() override;
  void Fly();
  void Hold();
  void Hover();

  Ref<Body> body;
  /// The body still has the velocity that the player gave it.
  bool flying = false;
  float previousX = 0;
  float previousY = 0;
};

}  // namespace sirrel

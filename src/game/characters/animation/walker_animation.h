#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

class Animator;
class Body;
class PlayableCharacter_Jumping;
class PlayableCharacter_Running;

/// What Tamino's and Papageno's figures share: they tell their animator how the character moves, and face that way.
class WalkerAnimation : public Behaviour {
 public:
  /// The speed beyond which the figure turns to face its motion.
  float xRotationTreshold = 0;
  SETTINGS(xRotationTreshold)
  OPERATIONS(LookLeft, LookRight, OnFinishedChangeDirectionAnimation)

  void LookLeft();
  void LookRight();
  void OnFinishedChangeDirectionAnimation();

 protected:
  void Enabled() override;
  virtual void Land();

  Ref<Animator> anim;
  Ref<Body> rb;
  Ref<PlayableCharacter_Jumping> pc_jumping;
  Ref<PlayableCharacter_Running> pc_running;

 private:
  void FrameStep() override;
  void LeaveGround(std::string_view parameter);
};

}  // namespace sirrel

#pragma once

#include "game/game_state/audio_controller.h"

namespace sirrel {

class Animator;
class Body;

/// Tells the chasing serpent's animator, on its own object, what the serpent above it is doing.
class AnimationController_SerpentChase : public Behaviour {
 public:
  SoundClip roarClip;
  SETTINGS(roarClip)
  OPERATIONS(OnRoarDone, RoarSound)

  static inline Event<> RoarDone;

  void Roar();
  void OnRoarDone();
  void Spit();

  void Move();

 private:
  void Enabled() override;
  void PhysicsStep() override;
  void RoarSound();

  Ref<Body> rb;
  Ref<Animator> anim;
  bool startedChase = false;
  bool roaring = false;
};

/// The chasing serpent's growl.
class AudioController_SerpentChase : public AudioController {
 public:
  SoundClip startChaseGrowl;
  SETTINGS(startChaseGrowl)
  OPERATIONS(StartChaseGrowl)

 private:
  void StartChaseGrowl();
};

}  // namespace sirrel

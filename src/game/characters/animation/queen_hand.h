#pragma once

#include "game/characters/attacks/magic_attack.h"

namespace sirrel {

class Animator;
class Sprite;

/// The seal of stars at the Queen's hand, shown while she casts or moves something. Its clip times the bolt. It is a
/// child of her figure, and so faces the way she does.
class Animation_Queen_Hand : public Behaviour {
 public:
  Ref<PlayableCharacter_Attack_Queen> attacker;
  Ref<Particles> telekinesisParticles;
  SETTINGS(attacker, telekinesisParticles)
  OPERATIONS(OnShouldFire, OnFinishedThrowingAnimation)

  static inline SceneState<bool> telekinesisActive;
  static inline Event<> ShouldFire;
  static inline Event<> FinishedThrowingAnimation;

  void OnShouldFire() { ShouldFire.Raise(); }
  void OnFinishedThrowingAnimation();

 private:
  void Enabled() override;
  void NewAttackTouch();
  void SetTelekinesis();
  void ResetTelekinesis();
  void Show();
  void Hide();

  Ref<Animator> anim;
  Ref<Sprite> sr;
};

}  // namespace sirrel

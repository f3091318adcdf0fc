#pragma once

#include "game/characters/input/input_controller.h"
#include "game/characters/playable_character.h"

namespace sirrel {

class Animator;
class Sprite;

/// The ring of light before the ladies while they conjure a spear. It turns them to their target, and its clips time
/// the throw. It is a grandchild of the character.
class Animation_Spear_Drawn : public Behaviour {
 public:
  Ref<PlayableCharacter> ladiesPC;
  /// Their figure.
  Ref<Object> animationSprite;
  /// Its local position while it aims, and before and after that.
  Vec3 leftPosition;
  Vec3 rightPosition;
  Vec3 leftPositionWhileAnimating;
  Vec3 rightPositionWhileAnimating;
  /// Keeps its own angle instead of aiming.
  bool dontRotate = false;
  SETTINGS(ladiesPC, animationSprite, leftPosition, rightPosition, leftPositionWhileAnimating,
           rightPositionWhileAnimating, dontRotate)
  OPERATIONS(OnShouldThrow, OnFinishedThrowingAnimation)

  Event<> ShouldThrow;
  static inline Event<> FinishedThrowingAnimation;

  void OnShouldThrow() { ShouldThrow.Raise(); }
  void OnFinishedThrowingAnimation();

 private:
  void Enabled() override;
  void NewAttackTouch(const Input_Controller::Touch& ti);
  Routine _HandleAttackAnimation(Vec3 towardsPosition);
  void AimAt(Vec3 towardsPosition, bool left);

  Ref<Animator> anim;
  Ref<Sprite> sr;
  bool busy = false;
};

}  // namespace sirrel

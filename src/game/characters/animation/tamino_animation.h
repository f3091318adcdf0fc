#pragma once

#include "game/characters/animation/walker_animation.h"

namespace sirrel {

/// Drives Tamino's figure, and tells his bow when the clip lets the arrow go.
class AnimationController_Tamino : public WalkerAnimation {
 public:
  AnimationController_Tamino() { xRotationTreshold = 0.1f; }

  OPERATIONS(OnArrowDrawn)

  static inline Event<> DrawArrow;
  static inline Event<> ArrowDrawn;
  static inline Event<> ArrowShot;

  void OnArrowDrawn() { ArrowDrawn.Raise(); }

 private:
  void Enabled() override;
  void PhysicsStep() override;
  void Land() override;
  void FinishShot();

  /// The animator has been given its landing since the last jump or fall.
  bool animationGrounded = false;
};

}  // namespace sirrel

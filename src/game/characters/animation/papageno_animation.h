#pragma once

#include "game/characters/animation/walker_animation.h"

namespace sirrel {

/// Drives Papageno's figure, and tells his attack when the clip lets the rock go.
class AnimationController_Papageno : public WalkerAnimation {
 public:
  OPERATIONS(OnShouldFireRock, OnFinishedThrowingAnimation, OnColorizeSpritePieces)

  Event<> ShouldFireRock;
  Event<> FinishedThrowingAnimation;
  static inline Event<> PullRock;
  static inline Event<> ColorizeSpritePieces;

  void OnShouldFireRock() { ShouldFireRock.Raise(); }
  void OnFinishedThrowingAnimation() { FinishedThrowingAnimation.Raise(); }
  void OnColorizeSpritePieces() { ColorizeSpritePieces.Raise(); }

 private:
  void Enabled() override;
  /// Looks out for the ground, so that the landing begins just before he touches it.
  void PhysicsStep() override;
  void Land() override;

  bool checkForLandingAnimation = false;
};

}  // namespace sirrel

#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// The hand of the double-jump hint. It rises twice and begins again, also while the game is paused.
class Level2_Tutorial_DoubleJump : public Behaviour {
 private:
  void Enabled() override;
  void Disabled() override;
  void FirstMove();
  void MoveAgain();
  void Reset();
  void Rise(float delay, std::function<void()> done);

  Vec3 startPosition;
};

}  // namespace sirrel

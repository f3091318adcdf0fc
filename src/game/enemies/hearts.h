#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

class Enemy;

/// The row of hearts over an enemy. Each child is the heart of one hit point, and is dimmed when that is lost.
class Enemy_Health : public Behaviour {
 public:
  /// Turns back when the enemy turns, so that the row always empties from the right.
  bool rotateHealth = false;
  SETTINGS(rotateHealth)

  // Both take a second, and begin after one and a half.
  void ShowHealth() { FadeHearts(1); }
  void HideHealth() { FadeHearts(0); }

 private:
  void Enabled() override;
  void LateStep() override;
  void ReduceHealth();
  void FadeHearts(float alpha);

  Ref<Enemy> parent;
};

}  // namespace sirrel

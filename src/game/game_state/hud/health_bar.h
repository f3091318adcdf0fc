#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace sirrel {

/// Owns the player's health, and shows it: each child is the berry of one unit. Every scene begins at full health.
class UI_HealthBar : public Behaviour {
 public:
  float maxHealth = 3;
  SETTINGS(maxHealth)

  static inline RunState<float> maxHP;
  static inline RunState<float> currentHP;
  /// Wards off hits, but not `InstantDeath`.
  static inline RunState<bool> invincible;
  static inline Event<> HealthReachedZero;
  /// A hit that left some health.
  static inline Event<> PlayerTakenDamage;

  /// Every hit costs one unit, whatever its damage.
  static void TakeDamage(float damage);
  static void InstantDeath();
  /// Gives back one unit, whatever the amount.
  static void RestoreHealth(int amount);
  /// Shows that a berry was not needed.
  static void HealthFullAnimation();

 private:
  void Enabled() override;
  void ScaleToNormal(const Ref<Object>& berry);
  static void SetHealth(float units);

  static inline SceneState<Ref<UI_HealthBar>> instance;
  Vec3 berryStartSize;
};

}  // namespace sirrel

#pragma once

#include "game/characters/pickups/collectable.h"

namespace sirrel {

/// A piece of stardust. It falls until it lands and then floats. One that an earlier run of the level has stored shows
/// dimmed and counts nothing.
class Collectable_Stardust : public Collectable {
 public:
  /// Unique within its level.
  int stardustID = -1;
  int value = 1;
  /// Floats where it appears.
  bool instantFloat = false;
  SETTINGS(stardustID, value, instantFloat)

  /// Who is credited: set by the enemy that drops it, or else at the touch.
  Ref<Object> player;

  bool IsTaken() const { return taken; }
  /// Whether it is still there and would count.
  bool Counts() const { return !taken && !storedBefore; }
  void StopFalling();

  void TriggerEntered(Collider& col) override;
  void CollisionBegan(Collider& other) override;

 private:
  void Enabled() override;
  void Collect() override;

  bool storedBefore = false;
  bool taken = false;
};

}  // namespace sirrel

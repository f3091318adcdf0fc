#pragma once

#include "game/enemies/enemy.h"

namespace sirrel {

/// A prop that any shot destroys at once. It is an enemy so that the character aims at it.
class WorldObject_ArrowDestroyable : public Enemy {
 public:
  /// What it shatters into, if anything.
  Template remains;
  SETTINGS(remains)

 private:
  void Attack() override {}
  void TriggerEntered(Collider& other) override;

  bool shattered = false;
};

}  // namespace sirrel

#pragma once

#include "game/enemies/enemy.h"

namespace sirrel {

/// A harmless enemy for the playground. It rocks when it is hit, and stands up again after it has been beaten.
class Enemy_TrainingTarget : public Enemy {
  void Enabled() override;
  void Attack() override {}
  void Recover();

  float fullHealth = 0;
};

}  // namespace sirrel

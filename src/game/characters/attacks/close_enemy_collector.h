#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace sirrel {

class Enemy;

/// Keeps the list of enemies that are near enough to aim at.
class PlayableCharacter_CloseEnemyCollector {
 public:
  static inline SceneState<std::vector<Ref<Enemy>>> closeEnemies;
};

}  // namespace sirrel

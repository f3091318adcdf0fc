#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace sirrel {

class Enemy;

/// A zone round the character that keeps the list of enemies near enough to aim at.
class PlayableCharacter_CloseEnemyCollector : public Behaviour {
 public:
  /// An enemy stands in it once for each of its colliders in the zone.
  static inline SceneState<std::vector<Ref<Enemy>>> closeEnemies;

 private:
  void Disabled() override { closeEnemies->clear(); }
  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;
  void RemoveFromList(const Ref<Object>& e);
};

}  // namespace sirrel

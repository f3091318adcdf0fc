/*
 * Keeps the shared list of enemies in step with the zone: a collider that enters adds its enemy,
 * one that leaves takes away a single entry, and a death removes them all. Serpent colliders are
 * ignored.
 */
#include "game/characters/attacks/close_enemy_collector.h"

#include "engine/physics/collider.h"
#include "game/enemies/enemy.h"

namespace sirrel {
namespace {

Ref<Enemy> TargetOf(const Collider& collider) { return collider.HasTag("Serpent") ? nullptr : collider.Get<Enemy>(); }

}  // namespace

REGISTER(PlayableCharacter_CloseEnemyCollector)

void PlayableCharacter_CloseEnemyCollector::TriggerEntered(Collider& other) {
  const Ref<Enemy> enemy = TargetOf(other);
  // The dead have raised their death already: listed, one would stay his target until it is gone.
  if (!enemy || enemy->IsDead()) return;
  closeEnemies->push_back(enemy);
  // An enemy with two colliders enters twice; dropping the earlier subscription leaves one
  // handler.
  Unsubscribe(enemy->EnemyDied);
  Listen(enemy->EnemyDied, &PlayableCharacter_CloseEnemyCollector::RemoveFromList);
}

void PlayableCharacter_CloseEnemyCollector::TriggerExited(Collider& other) {
  const auto listed = std::ranges::find(*closeEnemies, TargetOf(other));
  // One entry goes per collider, so an enemy with another collider still inside stays listed.
  if (listed != closeEnemies->end()) closeEnemies->erase(listed);
}

void PlayableCharacter_CloseEnemyCollector::RemoveFromList(const Ref<Object>& e) {
  std::erase_if(*closeEnemies, [&](const Ref<Enemy>& enemy) { return !enemy || enemy->object == e; });
}

}  // namespace sirrel

/*
 * Spawns a copy of a template at a marker on each pull and remembers it, so that the next pull can
 * destroy it first.
 */
#include "game/world/lever/spawn_world_object.h"

#include "game/world/puzzles/rock_teether.h"

namespace sirrel {

REGISTER(LeverAction_SpawnWorldObject)

void LeverAction_SpawnWorldObject::LeverAction() {
  // Before the first pull there is no earlier object.
  if (destroyCurrentIfAnotherIsSpawned && previousObj) previousObj->Destroy();
  const auto prepare = [this](Object& copy) {
    if (const auto rock = copy.Get<Level4_Puzzle_RockTeether>()) rock->rockPiece = rockPiece;
    if (setToEnemyLayer) copy.layer = "Enemy";
  };
  previousObj = obj_to_instantiate.Spawn({.at = spawnLocation->Position(), .rotation = Rotation{}, .prepare = prepare});
}

}  // namespace sirrel

/*
 * Keeps the arena stocked with blobs during the boss fight. A routine started with the fight adds
 * one after a random wait whenever fewer than the maximum live, and each death makes room for
 * another. The end of the fight destroys the rest.
 */
#include "game/enemies/arena_devices/blob_spawner.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "game/enemies/blob/blob.h"
#include "game/enemies/boss/boss_fight.h"

namespace sirrel {

REGISTER(BossFight_BlobSpawner)

void BossFight_BlobSpawner::Enabled() {
  Listen(BossFight_Level2_Behavior::BossFightStarted, &BossFight_BlobSpawner::StartSpawning);
  Listen(BossFight_Level2_Behavior::BossFightEnded, &BossFight_BlobSpawner::StopSpawning);
}

void BossFight_BlobSpawner::StopSpawning() {
  bossFightEnded = true;
  // The list is emptied before the loop, so a death reported meanwhile cannot change what is being
  // walked through.
  for (const Ref<Object>& blob : std::exchange(aliveBlobs, {})) {
    if (blob) blob->Destroy();
  }
}

Routine BossFight_BlobSpawner::_BlobSpawner() {
  while (!bossFightEnded) {
    // Without this wait, a full arena would loop for ever within one frame.
    co_await NextFrame();
    if (std::ssize(aliveBlobs) >= maximumBlobs) continue;
    co_await Seconds(Chance().Between(0, 3));
    // The fight may have ended during the wait, after StopSpawning had cleared the arena.
    if (!bossFightEnded) SpawnBlob();
  }
}

void BossFight_BlobSpawner::SpawnBlob() {
  // Drawn again until it differs from the last offset, so two blobs running never share a place.
  // The first is never 0.
  int offset = previousSpawnX;
  while (offset == previousSpawnX) offset = Chance().Below(-2, 2);
  previousSpawnX = offset;

  const Ref<Object> copy = bossBlob.Spawn({.at = Position() + Vec3{static_cast<float>(offset), 0, 0}});
  const Ref<Enemy_SharptheethBlob> blob = copy->Get<Enemy_SharptheethBlob>();
  Listen(blob->EnemyDied, [this](const Ref<Object>& dead) { std::erase(aliveBlobs, dead); });
  blob->minPos = minBlobPos;
  blob->maxPos = maxBlobPos;
  aliveBlobs.push_back(copy);
  Physics::IgnoreCollision(*copy->Get<Collider>(), *bossPlatform);
}

}  // namespace sirrel

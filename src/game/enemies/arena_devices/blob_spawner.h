#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"

namespace sirrel {

/// Keeps a few blobs in the arena for as long as the fight lasts.
class BossFight_BlobSpawner : public Behaviour {
 public:
  Template bossBlob;
  int maximumBlobs = 3;
  /// Between which they roam.
  Ref<Object> minBlobPos;
  Ref<Object> maxBlobPos;
  /// It rises through them.
  Ref<Collider> bossPlatform;
  SETTINGS(bossBlob, maximumBlobs, minBlobPos, maxBlobPos, bossPlatform)

 private:
  void Enabled() override;
  void StartSpawning() { StartRoutine(_BlobSpawner()); }
  void StopSpawning();
  void SpawnBlob();
  Routine _BlobSpawner();

  std::vector<Ref<Object>> aliveBlobs;
  bool bossFightEnded = false;
  int previousSpawnX = 0;
};

}  // namespace sirrel

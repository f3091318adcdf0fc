#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"

namespace sirrel {

/// Sends a stream of path bats across the screen.
class BatSpawner : public Behaviour {
 public:
  Template bat;
  SETTINGS(bat)

  void Spawn();
  /// Stops every stream of the scene.
  static void StopSpawning();

 private:
  Routine _StartSpawning();
};

/// The zone in which the character stirs up the spawner on or above this object.
class BatSpawner_Initiator : public Behaviour {
  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;
};

/// Sends a bat along one of the scene's paths "bossBatPath1" to "bossBatPath5" every few seconds of a boss fight.
class BossFight_BatSpawner : public Behaviour {
 public:
  Template bossBat;
  SETTINGS(bossBat)

 private:
  void Enabled() override;
  void StartSpawning();
  void StopSpawning();
  Routine _BatSpawner();

  bool bossFightEnded = false;
};

}  // namespace sirrel

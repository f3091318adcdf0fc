#pragma once

#include "engine/scene/template.h"
#include "game/world/lever/lever_action.h"

namespace sirrel {

/// Makes a new object at each pull, such as a rock that drops from a chute.
class LeverAction_SpawnWorldObject : public Lever_Action {
 public:
  Template obj_to_instantiate;
  /// What the new object bursts into, if it is a rock that bursts.
  Template rockPiece;
  Ref<Object> spawnLocation;
  bool setToEnemyLayer = false;
  bool destroyCurrentIfAnotherIsSpawned = false;
  SETTINGS(obj_to_instantiate, rockPiece, spawnLocation, setToEnemyLayer, destroyCurrentIfAnotherIsSpawned)

  void LeverAction() override;

 private:
  Ref<Object> previousObj;
};

}  // namespace sirrel

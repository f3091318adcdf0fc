#pragma once

#include "engine/scene/behaviour.h"
#include "game/game_state/checkpoint_system.h"
#include "game/game_state/game_progress.h"
#include "game/game_state/player_data_object.h"
#include "game/game_state/stardust_data.h"

namespace sirrel {

// Places to hang an experiment on; they do nothing themselves.
/// For trying something out in a development build.
class Helper_Test : public Behaviour {};
/// For what only the grades of a phone need.
class Helper_PPAndroidDisabler : public Behaviour {};
/// For settings of the whole application.
class Settings_Application : public Behaviour {};

/// Wakes first and silences the log. Outside a development build it disarms every development aid too, so that none
/// can wipe a player's progress. The frame rate needs no asking for: the runtime always ticks sixty times a second.
class Helper_ReleaseBuildChecker : public Behaviour {
 public:
  /// Hides `ppStack`, the level's colour grades, on Android.
  bool disablePP = false;
  Ref<Object> ppStack;
  Ref<Object> canvas;
  Ref<Object> debugSpawnMeWherever;
  Ref<Helper_Test> helperTest;
  Ref<Data_GameProgress> dataGameProgress;
  Ref<Data_StardustData> startudstData;
  Ref<PlayerDataObject> playerData;
  Ref<CheckpointSystem> cpSystem;
  SETTINGS(disablePP, ppStack, canvas, debugSpawnMeWherever, helperTest, dataGameProgress, startudstData, playerData,
           cpSystem)

 private:
  void Woken() override;
};

}  // namespace sirrel

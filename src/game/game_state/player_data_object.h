#pragma once

#include "engine/scene/behaviour.h"
#include "game/game_state/save_records.h"

namespace sirrel {

/// Keeps the player record and its file, which it loads as it wakes.
class PlayerDataObject : public Behaviour {
 public:
  /// A development switch: deletes the file after loading it.
  bool deleteData = false;
  SETTINGS(deleteData)

  static inline RunState<PlayerData> playerData;
  /// After every load, whatever was found.
  static inline Event<> DataLoaded;

  // These change the record in memory only.
  static void UpdateHP(float number) { playerData->CurrentHP(number); }
  static void UpdateStartingPosition(Vec3 pos);
  static void UpdateLoadingLevelIndex(int index) { playerData->SceneToLoadIndex(index); }

  /// Whether the file was written.
  static bool UpdateAndSave();
  static bool UpdateAndSave(float hp, int berriesNum, int stardustNum, Vec3 pos);
  /// If there is a file, deletes it and goes back to the default record.
  static void DeleteData();

 private:
  void Woken() override;
  void FrameStep() override;
};

}  // namespace sirrel

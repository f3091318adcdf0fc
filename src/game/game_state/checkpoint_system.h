#pragma once

#include "engine/scene/behaviour.h"
#include "game/game_state/save_records.h"

namespace sirrel {

/// Keeps the list of torches that are lit in the level being played, and its file, which it loads when enabled.
class CheckpointSystem : public Behaviour {
 public:
  /// A development switch: deletes the file after loading it.
  bool deleteData = false;
  SETTINGS(deleteData)

  static inline RunState<CheckpointList> activatedCheckpoints;
  /// After every load, whatever was found.
  static inline Event<> CheckpointDataLoaded;

  /// Appends and saves; whether the file was written.
  static bool AddObjectToList(Checkpoint_Position torchPos);
  /// If there is a file, deletes it and empties the list.
  static void DeleteData();

 private:
  void Enabled() override;
  void FrameStep() override;
};

}  // namespace sirrel

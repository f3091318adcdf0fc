#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace sirrel {

/// Keeps the ids of the stardust collected in the active level, and that level's file, which it loads when enabled.
class Data_StardustData : public Behaviour {
 public:
  /// A development switch: deletes the file after loading it.
  bool deleteData = false;
  SETTINGS(deleteData)

  /// The ids collected since the last commit. They are lost when the scene ends.
  static inline SceneState<std::vector<int>> staging;
  /// After every load, whatever was found.
  static inline Event<const std::vector<int>&> DataLoaded;

  /// The commit, which every lit torch makes too: saves the staged ids, and with them the level's count, which is the
  /// number of different ids. Returns whether both were written.
  static bool AddCollectedStardust();
  /// The ids committed in the active scene.
  static const std::vector<int>& GetIDsToDisable();
  /// Deletes the active scene's file. The ids in memory stay.
  static void DeleteData();

 private:
  void Enabled() override;
};

}  // namespace sirrel

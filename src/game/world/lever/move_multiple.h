#pragma once

#include <vector>

#include "game/world/lever/lever_action.h"

namespace sirrel {

void ReadSetting(Setting setting, std::vector<bool>& values);

/// Sets several platforms moving at once. The lists run in parallel.
class LeverAction_MoveMultiple_Controlled : public Lever_Action {
 public:
  std::vector<Ref<Object>> platforms;
  /// Along each platform's own axes.
  std::vector<Vec3> offsets;
  std::vector<float> time;
  std::vector<float> delay;
  /// Goes to and fro for ever.
  std::vector<bool> pingpong;
  SETTINGS(platforms, offsets, time, delay, pingpong)

  void LeverAction() override;
  void MovePlatform(const Ref<Object>& platform, Vec3 offset, float seconds, float wait, bool toAndFro);

 private:
  void Built() override { CheckLists(); }
  /// Refuses a list that has fewer entries than there are platforms.
  void CheckLists() const;
};

}  // namespace sirrel

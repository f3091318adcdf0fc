#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace sirrel {

/// A platform whose spikes sink in and come out again, on its top and its underside by turns. The spikes are its
/// leading children on layer "Default".
class WorldObject_SpikePlatform : public Behaviour {
 public:
  /// How long the spikes take to move, and how long they wait before each move.
  float time = 0.5f;
  float delay = 1;
  SETTINGS(time, delay)

 private:
  void Woken() override;
  void ScaleDown();
  void ScaleUp();
  void MoveSpikes(float y, float scaleY, const std::function<void()>& then);

  std::vector<Ref<Object>> spikes;
  float startScaleY = 1;
  /// Where the spikes last stood: below 0 on the underside.
  float startPosY = 0;
};

}  // namespace sirrel

#pragma once

#include <vector>

#include "engine/particles/particles.h"
#include "engine/scene/behaviour.h"
#include "game/world/lever/rotate.h"

namespace sirrel {

/// A crusher: slams a spiked block down and hauls it back up, to its own beat or to that of a row.
class SpikeMechanism : public Behaviour {
 public:
  /// The block, which carries a `WorldObject_PlayerKiller`.
  Ref<Object> spikes;
  /// Units a second on the way down. It rises at a third of that.
  float speed = 10;
  Ref<Object> startPos, endPos;
  Ref<Particles> dustParticles;
  std::vector<Ref<WorldObject_Rotate>> wheels;
  /// Keeps its own beat, resting for `interval` seconds at the top and for one at the bottom.
  bool startOnAwake = false;
  float interval = 2;
  SETTINGS(spikes, speed, startPos, endPos, dustParticles, wheels, startOnAwake, interval)

  /// -1 on the way down, 1 on the way up, 0 at rest.
  int direction = 0;

  void GoDown();
  void GoUp();
  void GoDownAndAutomaticallyRetrieve();

 private:
  void Enabled() override;
  Routine _StartMechanism();
  void Fall(std::function<void()> landed);
  void SetOff(int way);
  void ResetDir();
};

}  // namespace sirrel

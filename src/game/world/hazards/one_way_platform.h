#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace sirrel {

class Body;
class PlayableCharacter;

/// A platform that can be jumped onto from below. A floating one bobs, and the Ladies fly through it.
class WorldObject_OneWayPlatform : public Behaviour {
 public:
  bool shouldFloat = true;
  SETTINGS(shouldFloat)

 private:
  void Enabled() override;
  void Started() override;
  void CollisionBegan(Collider& other) override;
  void CollisionEnded(Collider& other) override;
  void CheckIfLadies(PlayableCharacter& pc);

  /// Riders that may sleep again once they are off it.
  std::vector<Ref<Body>> keptAwake;
};

/// A trigger along the top of a platform, its parent. A walker whose feet are in it drops through by swiping down.
class WorldObject_FallThroughPlatforms : public Behaviour {
 private:
  void Enabled() override;
  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;
  void FallThrough(const std::string& dir);
  void LetPass(bool pass);

  /// The walker's own collider, while his feet are in the trigger.
  Ref<Collider> colToIgnore;
};

}  // namespace sirrel

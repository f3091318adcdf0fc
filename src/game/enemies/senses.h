#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// A trigger below an enemy: its field of notice.
class Enemy_Scanner : public Behaviour {
  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;
};

/// A trigger ahead of a walker's feet. Ground that leaves it counts as a ledge.
class Enemy_GroundChecker : public Behaviour {
 public:
  Event<> CameToLedge;

 private:
  void TriggerExited(Collider& other) override;
};

/// The generous target on which a companion is dropped to stun an enemy. It stays in front however the enemy turns.
class Enemy_Clicker : public Behaviour {
  void FrameStep() override;
};

}  // namespace sirrel

#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace sirrel {

class Body;

/// A trigger on one end of a see-saw. The character landing here throws the rocks and enemies on the other end into
/// the air, and they him.
class TeeterTotter_Trigger : public Behaviour {
 public:
  Ref<TeeterTotter_Trigger> other;
  /// What stands here gets an impulse of this times the other's landing speed times a tick.
  float additivePushForce = 3;
  /// Whatever is higher than this above the trigger is out of the plank's reach.
  float jumpLimitY = 7;
  SETTINGS(other, additivePushForce, jumpLimitY)

  /// The speed at which something has landed on the other end.
  float ImpactVelocity = 0;

  /// Launches what stands on this end.
  void Push() { StartRoutine(_AddForce()); }

 private:
  void TriggerEntered(Collider& col) override;
  void TriggerExited(Collider& col) override;
  void PushOtherEnd(const Body& landing);
  Routine _AddForce();
  void ReleasePlayer();
  bool Reaches(const Body& body) const;

  bool enemyEntered = false;
  bool playerEntered = false;
  Ref<Body> plyRb;
  /// Each that has been here, until it is gone or out of reach.
  std::vector<Ref<Body>> enemyRbs;
};

}  // namespace sirrel

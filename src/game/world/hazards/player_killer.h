#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

class Tamino_Shield;

/// Thorns, spikes and deadly drops. They hit as the character touches them and twice a second for as long as he stays,
/// and once more at the next of those beats after he leaves, unless his shield is up. A sound source on the same object
/// plays at each hit.
class WorldObject_PlayerKiller : public Behaviour {
 public:
  /// Kills at once, enemies too, instead of costing one berry.
  bool killPlayer = false;
  SETTINGS(killPlayer)

  Event<> KilledPlayer;

  void CheckPlayerAction(const Ref<Tamino_Shield>& shield);

 private:
  void TriggerEntered(Collider& other) override { Touched(other); }
  void CollisionBegan(Collider& other) override { Touched(other); }
  void TriggerExited(Collider& other) override { Left(other); }
  void CollisionEnded(Collider& other) override { Left(other); }

  void Touched(const Collider& other);
  void Left(const Collider& other);
  Routine _ContinualPlayerChecking(Ref<Tamino_Shield> shield);

  bool playerInside = false;
  /// The beat of hits: one at a time, from his latest entry.
  RoutineHandle checking;
};

}  // namespace sirrel

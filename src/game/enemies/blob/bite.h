#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

class Enemy;

/// The trigger round a blob's jaws. It bites for as long as the character stays inside, to the beat of the blob's
/// clips.
class SharpteethBlob_Attack : public Behaviour {
 public:
  /// The wind-up begins.
  Event<> AttackInitiated;
  /// The wind-up is over, and the jaws snap.
  Event<> BlobBit;
  Event<> FinishedAttacking;

 private:
  /// From the first wind-up to the end of the pause after the last bite.
  bool IsBiting() const { return biting.IsRunning(); }
  void Enabled() override;
  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;
  void StartAttack();
  Routine _WaitForAnimation();
  bool IsHelpless() const;

  Ref<Enemy> enemy;
  RoutineHandle biting;
  bool playerInside = false;
  bool attackAnticipationRunning = false;
  bool makeDamage = false;
};

}  // namespace sirrel

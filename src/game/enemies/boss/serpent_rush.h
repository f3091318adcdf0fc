#pragma once

#include "game/enemies/enemy.h"

namespace sirrel {

/// The serpent's second body, which roars when a fight begins and lunges through the arena while the first is in its
/// lair. Nothing can hurt it.
class Serpent_Rush : public Enemy {
 public:
  /// On the sea cliff it also slides along its own x axis, to reach the far end.
  bool papagenoFight = true;
  SETTINGS(papagenoFight)

  Event<> RushStarted;
  Event<> RushEnded;
  Event<> RushBackStarted;
  Event<> RushBackEnded;

  void Rush();
  void RushBack() { RushBackStarted.Raise(); }

 private:
  void Enabled() override;
  void Attack() override {}
  void OnRushBackEnded();

  bool rushedForward = false;
};

/// The part of the rushing body that hurts. Its clips switch it on and off.
class Serpent_Rush_ColliderBehavior : public Behaviour {
 public:
  void DisableCollider();
  OPERATIONS(DisableCollider)

 private:
  void Enabled() override;
  void TriggerEntered(Collider& other) override;
  void MoveCollider();
};

}  // namespace sirrel

#pragma once

#include "game/characters/pickups/collectable.h"

namespace sirrel {

class PlayableCharacter_Attack_Ladies;

/// Arms the ladies' next spear against the serpent, and rides with them until then. Nobody else can pick it up.
class Collectable_LadiesArrowAmplifier : public Collectable {
 public:
  Event<> AmplifierCollected;

  void TriggerEntered(Collider& col) override;

 private:
  void Woken() override;
  void Collect() override;

  Ref<PlayableCharacter_Attack_Ladies> ladiesAttacker;
};

}  // namespace sirrel

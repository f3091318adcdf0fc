#pragma once

#include "engine/scene/action.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"
#include "game/world/lever/lever_action.h"

namespace sirrel {

/// A dropped rock that bursts when it lands.
class Level4_Puzzle_RockTeether : public Behaviour {
 public:
  Action bounced;
  Action burst;
  SETTINGS(bounced, burst)

  /// Handed to it by the lever that dropped it.
  Template rockPiece;

 private:
  void CollisionBegan(Collider& other) override;
};

/// A trigger that opens its door when a dropped rock strikes it.
class Level4_Puzzle_Gong : public Behaviour {
 public:
  Ref<Lever_Action> door;
  Action struck;
  SETTINGS(door, struck)

 private:
  void TriggerEntered(Collider& other) override;
};

}  // namespace sirrel

#pragma once

#include "game/world/lever/lever_action_move.h"

namespace sirrel {

/// A trigger that shuts a door behind the character, once.
class WorldObject_CloseDoor : public Behaviour {
 public:
  Ref<LeverAction_Move> leverAction;
  /// Where in the world the door goes; if not set, to where it began.
  Vec3 customPos;
  SETTINGS(leverAction, customPos)

 private:
  void Enabled() override { startPos = leverAction->Position(); }
  void TriggerEntered(Collider& other) override;

  Vec3 startPos;
};

}  // namespace sirrel

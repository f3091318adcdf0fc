#include "game/world/lever/close_door.h"

#include "game/world/contact.h"

namespace sirrel {

REGISTER(WorldObject_CloseDoor)

void WorldObject_CloseDoor::TriggerEntered(Collider& other) {
  if (!IsCharacter(other)) return;
  leverAction->CustomMove(customPos == Vec3{} ? startPos : customPos);
  Get<Collider>()->SetEnabled(false);
  SetEnabled(false);
}

}  // namespace sirrel

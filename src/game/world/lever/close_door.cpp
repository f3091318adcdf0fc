#include "game/world/lever/close_door.h"

#include "game/world/contact.h"

namespace sirrel {
namespace {

/// A `customPos` nearer the origin than this is taken as not set.
constexpr float kUnset = 1e-5f;

}  // namespace

REGISTER(WorldObject_CloseDoor)

void WorldObject_CloseDoor::TriggerEntered(Collider& other) {
  if (!IsCharacter(other)) return;
  leverAction->CustomMove(Length(customPos) < kUnset ? startPos : customPos);
  Get<Collider>()->SetEnabled(false);
  SetEnabled(false);
}

}  // namespace sirrel

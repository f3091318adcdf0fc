/*
 * Passes the contacts of an enemy's child triggers on as calls or an event, and holds the click
 * target in front.
 */
#include "game/enemies/senses.h"

#include "engine/physics/collider.h"
#include "game/enemies/enemy.h"

namespace sirrel {

REGISTER(Enemy_Scanner)
REGISTER(Enemy_GroundChecker)
REGISTER(Enemy_Clicker)

void Enemy_Scanner::TriggerEntered(Collider& other) {
  if (other.HasTag("PlayableCharacter")) GetInParents<Enemy>()->NoticePlayer(other.object);
}

void Enemy_Scanner::TriggerExited(Collider& other) {
  if (other.HasTag("PlayableCharacter")) GetInParents<Enemy>()->TryToForgetPlayer();
}

void Enemy_GroundChecker::TriggerExited(Collider& other) {
  if (other.object->layer == "Walkable") CameToLedge.Raise();
}

void Enemy_Clicker::FrameStep() {
  // A half turn of the parent flips local z, so 10 below a turned enemy and -10 below an unturned
  // one both come out at -10.
  const float depth = object->Parent()->LocalRotation().y != 0 ? 10 : -10;
  if (object->LocalPosition().z != depth) object->SetLocalPosition(object->LocalPosition().WithZ(depth));
}

}  // namespace sirrel

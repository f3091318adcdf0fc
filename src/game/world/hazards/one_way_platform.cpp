/*
 * The platform bobs, lets the Ladies through and keeps its riders awake; the trigger on top of it
 * lets a walker drop. Both open the way by having physics ignore one pair of colliders, so
 * everyone else still stands on the platform. The trigger notes the walker's collider on entry, a
 * downward swipe makes the pair ignore each other, and leaving restores the collision.
 */
#include "game/world/hazards/one_way_platform.h"

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/physics/physics.h"
#include "game/characters/input/input_controller.h"
#include "game/characters/locomotion/jumping.h"
#include "game/characters/playable_character.h"
#include "game/world/contact.h"

namespace sirrel {

REGISTER(WorldObject_OneWayPlatform)
REGISTER(WorldObject_FallThroughPlatforms)

void WorldObject_OneWayPlatform::Enabled() {
  if (!shouldFloat) return;
  Listen(PlayableCharacter::PlayableInstanceSet, &WorldObject_OneWayPlatform::CheckIfLadies);
  // One that is switched on later in the level has missed the announcement.
  if (const Ref<Body> character = *PlayableCharacter::staticRB) CheckIfLadies(*character->Get<PlayableCharacter>());
}

void WorldObject_OneWayPlatform::Started() {
  if (!shouldFloat) return;
  // Pace and height are drawn for each platform, so that several in view do not bob in step.
  const float time = Chance().Between(0.8f, 1.3f);
  const float offset = Chance().Between(0.1f, 0.3f);
  Tween().MoveBy({0, offset, 0}, {.seconds = time, .ease = Ease::IN_OUT_QUAD, .loop = Loop::PING_PONG});
}

void WorldObject_OneWayPlatform::CheckIfLadies(PlayableCharacter& pc) {
  if (Contains(pc.object->name, "Ladies")) Physics::IgnoreCollision(*pc.Get<Collider>(), *Get<Collider>());
}

void WorldObject_OneWayPlatform::CollisionBegan(Collider& other) {
  if (!IsCharacter(other) && !other.HasTag("Enemy") && other.object->layer != "Enemy") return;
  const Ref<Body> rider = other.Get<Body>();
  // `std::exchange` sets the flag and returns its old value, so a rider is listed only if it could
  // sleep before. A second contact by the same rider finds the flag set and does not list it
  // twice.
  if (rider && !std::exchange(rider->neverSleeps, true)) keptAwake.push_back(rider);
}

// Only what it woke may sleep again: the characters are made never to sleep, and leaving would undo that.
void WorldObject_OneWayPlatform::CollisionEnded(Collider& other) {
  const Ref<Body> rider = other.Get<Body>();
  if (std::erase(keptAwake, rider) > 0 && rider) rider->neverSleeps = false;
}

void WorldObject_FallThroughPlatforms::Enabled() {
  Listen(Input_Controller::Swiped,
         [this](const std::string& dir, const Input_Controller::Touch&) { FallThrough(dir); });
}

void WorldObject_FallThroughPlatforms::TriggerEntered(Collider& other) {
  // What enters carries the jumping component, but the collider to ignore is the one found on the
  // body it is attached to.
  if (other.Get<PlayableCharacter_Jumping>()) colToIgnore = other.AttachedBody()->Get<Collider>();
}

void WorldObject_FallThroughPlatforms::TriggerExited(Collider& other) {
  if (!other.Get<PlayableCharacter_Jumping>()) return;
  // The collision must be restored before the collider is forgotten, as LetPass does nothing once
  // `colToIgnore` is null.
  LetPass(false);
  colToIgnore = nullptr;
}

void WorldObject_FallThroughPlatforms::FallThrough(const std::string& dir) {
  // Swipes are heard wherever the walker is; with nobody in the trigger, LetPass finds no collider
  // and nothing changes.
  if (dir == "down") LetPass(true);
}

void WorldObject_FallThroughPlatforms::LetPass(bool pass) {
  if (colToIgnore) Physics::IgnoreCollision(*colToIgnore, *object->Parent()->Get<Collider>(), pass);
}

}  // namespace sirrel

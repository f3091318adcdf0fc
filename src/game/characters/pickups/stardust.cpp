/*
 * Lets a piece drop until it meets walkable ground, where it is held in place and becomes a
 * trigger. A touch, by collision before that or by trigger afterwards, leads to `Collect`, which
 * credits the player and stages the id. A piece stored before can still be taken, but skips both.
 */
#include "game/characters/pickups/stardust.h"

#include "engine/graphics/sprite.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/characters/playable_character.h"
#include "game/game_state/stardust_data.h"
#include "game/world/contact.h"

namespace sirrel {

REGISTER(Collectable_Stardust)

void Collectable_Stardust::Enabled() {
  Get<Body>()->AddImpulse({0, 50 * Time::Delta()});
  Tween().MoveBy({0, 0.5f, 0}, {.ease = Ease::IN_OUT_QUAD, .loop = Loop::PING_PONG});
  if (instantFloat) StopFalling();
  const auto showIfStored = [this] {
    storedBefore = std::ranges::count(Data_StardustData::GetIDsToDisable(), stardustID) > 0;
    Get<Sprite>()->color.a = storedBefore ? 0.5f : 1;
  };
  showIfStored();
  // Again once the stardust file is read: a piece that the level holds wakes first, and would count again every run.
  Listen(Data_StardustData::DataLoaded, showIfStored);
}

void Collectable_Stardust::StopFalling() {
  const Ref<Body> rb = Get<Body>();
  rb->velocity = {};
  rb->freezeX = rb->freezeRotation = true;
  // From here on the piece no longer falls, and as a trigger it reports touches to
  // `TriggerEntered` instead of `CollisionBegan`.
  rb->type = BodyType::KINEMATIC;
  object->SetWorldRotation({});
  Get<Collider>()->SetTrigger(true);
}

void Collectable_Stardust::CollisionBegan(Collider& other) {
  if (other.object->layer == "Walkable" && !instantFloat) StopFalling();
  TriggerEntered(other);
}

void Collectable_Stardust::TriggerEntered(Collider& col) {
  // Must come before the base handler, since `Collect` uses `player`. One set beforehand is kept.
  if (!player && IsCharacter(col)) player = col.object;
  Collectable::TriggerEntered(col);
}

void Collectable_Stardust::Collect() {
  // A second touch ends here, so the value is added only once.
  if (std::exchange(taken, true)) return;
  Vanish();
  if (!storedBefore) {
    player->GetInParents<PlayableCharacter>()->AddStardust(value);
    Data_StardustData::staging->push_back(stardustID);
  }
  StartRoutine(_DestroyWhenQuiet());
}

}  // namespace sirrel

/*
 * Measures the pulley's height in the rope's own space at each late step, and resizes the sprite
 * only when that changes.
 */
#include "game/world/lift/rope.h"

#include "engine/graphics/sprite.h"

namespace sirrel {

REGISTER(WorldObject_Rope)

void WorldObject_Rope::LateStep() {
  const float reach = object->ToLocal(pulley->Position()).y;
  if (reach == std::exchange(length, reach)) return;
  const Ref<Sprite> sprite = Get<Sprite>();
  sprite->SetSize({sprite->Size().x, length});
}

}  // namespace sirrel

/*
 * Polls for a pointer press each frame and passes it to the fight's debug kill.
 */
#include "game/enemies/boss/kill_serpent.h"

#include "engine/input/input.h"

namespace sirrel {

REGISTER(Helper_KillSerpent)

void Helper_KillSerpent::FrameStep() {
  if (Input::PointerPressed()) bossFight->KillSerpentDebug();
}

}  // namespace sirrel

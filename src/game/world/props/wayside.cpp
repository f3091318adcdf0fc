/*
 * Writes one fixed line to the log for whichever of the party uses the object, and does nothing
 * more.
 */
#include "game/world/props/wayside.h"

#include "engine/core/log.h"

namespace sirrel {

REGISTER(Interactive_Log)
REGISTER(Interactive_Carriage)

void Interactive_Log::InteractPlayableCharacter() { Log("I AM TAMINO"); }

void Interactive_Log::InteractPapageno() { Log("I AM PAPAGENO"); }

void Interactive_Log::InteractSpirits() { Log("WE ARE SPIRITS"); }

}  // namespace sirrel

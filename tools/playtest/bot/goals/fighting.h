#pragma once

#include "playtest/bot/bot.h"

namespace sirrel {

/// Turns to face that x, with a tap of the controls.
void Face(Bot& bot, float x);
/// Attacks the enemy of that name until it is dead or gone. A walker stands, and jumps for one that is high up; a flyer
/// keeps level with it.
void Shoot(Bot& bot, const std::string& name);
/// Picks up every piece of stardust that still counts within that distance.
void Collect(Bot& bot, float within);

}  // namespace sirrel

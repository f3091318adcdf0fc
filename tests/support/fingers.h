#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/input/key.h"

namespace sirrel {

// Each of these feeds the real input and then ticks, so that the game has seen it on return. Points are on the screen.

void PressFinger(Vec2 point, int id = 0);
void MoveFinger(Vec2 point, int id = 0);
void LiftFinger(int id = 0);
/// Down for one tick, and up in the next.
void Tap(Vec2 point, int id = 0);
/// Down, across in a few ticks, and up.
void Swipe(Vec2 from, Vec2 to, int id = 0);

void PressKey(Key key);
void ReleaseKey(Key key);
void TapKey(Key key);
void TypeText(std::string_view text);

}  // namespace sirrel

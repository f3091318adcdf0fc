#pragma once

#include <string_view>

#include "engine/input/key.h"
#include "engine/scene/object.h"

namespace sirrel {

/// The middle of a canvas object, or the origin of an object in the world.
Vec2 ScreenPointOf(const Ref<Object>& object);

// Each of these feeds the real input and then ticks, so that the game has seen it on return. Points are on the screen.

void PressFinger(Vec2 point, int id = 0);
void MoveFinger(Vec2 point, int id = 0);
void LiftFinger(int id = 0);
/// Down for one tick, and up in the next.
void Tap(Vec2 point, int id = 0);
void Tap(const Ref<Object>& object, int id = 0);
/// Down, across in a few ticks, and up.
void Swipe(Vec2 from, Vec2 to, int id = 0);

void PressKey(KeyboardKey key);
void ReleaseKey(KeyboardKey key);
void TapKey(KeyboardKey key);
void TypeText(std::string_view text);

}  // namespace sirrel

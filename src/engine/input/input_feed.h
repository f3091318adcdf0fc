#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/input/key.h"

namespace sirrel {

/// The one way in for the player's doings, whether they come from the window, a test or the play-tester's bot.
/// They count from the next tick, in order, and none is lost however many fall between two ticks.
class InputFeed {
 public:
  /// Any id that no other finger holds will do. Positions are on the virtual screen.
  static void Press(int id, Vec2 position);
  /// The same for a finger that stands in for a key.
  static void PressStandIn(int id, Vec2 position);
  /// These three ignore a finger that is not down.
  static void Move(int id, Vec2 position);
  static void Lift(int id);
  static void Cancel(int id);

  /// Again without a release, it is the key repeating, which only typing heeds.
  static void PressKey(KeyboardKey key);
  static void ReleaseKey(KeyboardKey key);
  /// Typed or pasted UTF-8.
  static void Type(std::string text);

  /// Cancels every real finger and releases every key.
  static void LetGo();
  static void SetTouchScreenInUse(bool inUse);
};

}  // namespace sirrel

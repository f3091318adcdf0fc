#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// Rolls its children up the screen, to where the scene has them, and then returns to the menu.
class Credits : public Behaviour {
 public:
  /// It and the children start transparent.
  Ref<Object> creditsBG;
  float moveFromY = 0;
  /// Of the roll, in seconds.
  float time = 60;
  SETTINGS(creditsBG, moveFromY, time)

  void RollCredits();
  static void EndGame() { LoadNextLevel(); }
  static void LoadNextLevel();
};

}  // namespace sirrel

#pragma once

#include <SDL.h>

#include <map>
#include <utility>

#include "engine/core/math.h"

namespace sirrel {

/// Feeds a window's events to the input. The mouse's left button is one more finger.
class WindowInput {
 public:
  /// `windowSize` is in the units of mouse positions.
  void Handle(const SDL_Event& event, Vec2 windowSize);

 private:
  void HandleFinger(const SDL_TouchFingerEvent& event, Vec2 windowSize);

  /// Our ids for the fingers that are down, by device and finger.
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers;
  int nextFinger = 1;
};

}  // namespace sirrel

#pragma once

#include <vector>

#include "engine/audio/sound_clip.h"
#include "game/world/lever/lever_action.h"
#include "game/world/lever/rotate.h"

namespace sirrel {

/// An action that moves its object, with wheels that turn and a sound source that loops for as long as it does.
class Machinery : public Lever_Action {
 public:
  std::vector<Ref<WorldObject_Rotate>> wheels;
  /// Heard when a movement ends.
  SoundClip stopSound;
  SETTINGS(wheels, stopSound)

  bool moving = false;

  /// The end of a movement.
  void Stopped();

 protected:
  /// Each movement turns them the other way.
  void TurnWheels();
  void StartMoving();
};

}  // namespace sirrel

#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// Without it a full or broken disk would lose the player's progress in silence: play goes on from memory, and what was
/// not written is gone when the game closes. So the notice says "could not save", once for all the writes that fail
/// together, when the screen can be seen, if need be in the next scene. It must be enabled before anything in its scene
/// saves.
class UI_SaveWarning : public Behaviour {
 public:
  /// Says it now.
  static void Show();

 private:
  void Enabled() override;
  void NoteFailure();
  Routine _Warn();

  /// A save has failed, and the player has not had the time to read of it.
  static inline RunState<bool> owed;

  RoutineHandle warning;
};

}  // namespace sirrel

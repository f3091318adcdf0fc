#pragma once

#include "engine/ui/image.h"
#include "game/world/interactive/interactive.h"

namespace sirrel {

/// A ring that fills while the player keeps touching one thing, and holds the character still meanwhile.
class ProgressBar_Radial : public Behaviour {
 public:
  Ref<Image> loadingBar;
  Ref<Interactive> interactive;
  /// Hundredths a second.
  float speed = 50;
  SETTINGS(loadingBar, interactive, speed)
  OPERATIONS(StartLoading, ResetLoader)

  Event<> LoadingCompleted;

  void StartLoading();
  /// Frees the character and hides the ring.
  void ResetLoader();

 private:
  void Enabled() override { Show(false); }
  void Show(bool shown);
  void StopLoading();
  Routine Fill();

  RoutineHandle filling;
};

}  // namespace sirrel

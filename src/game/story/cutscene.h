#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// The base of the levels' cutscenes, and the one place that knows whether one has taken control.
class Cutscene : public Behaviour {
 public:
  /// A flag, not a count. A scene load clears it, so that dying in a cutscene cannot leave the next life frozen.
  static inline SceneState<bool> cutsceneActive;
  static inline Event<> CutsceneStarted;
  static inline Event<> CutsceneEnded;

  static void OnCutsceneStarted();
  static void OnCutsceneEnded();

 protected:
  virtual void HandleEnable() {}
  virtual void HandleDisable() {}

 private:
  void Enabled() final { HandleEnable(); }
  void Disabled() final { HandleDisable(); }
};

}  // namespace sirrel

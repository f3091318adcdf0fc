#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// Darkens the edges of the screen with its image.
class UI_VignetteController : public Behaviour {
 public:
  static inline SceneState<bool> activated;

  static void ActivateVignette() { instance->Switch(true); }
  static void DeactivateVignette() { instance->Switch(false); }

 private:
  void Enabled() override { instance = Ref<UI_VignetteController>(this); }
  void Switch(bool on);
  void ChangeTransparency(float value);

  static inline SceneState<Ref<UI_VignetteController>> instance;
};

}  // namespace sirrel

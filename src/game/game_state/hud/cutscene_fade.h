#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// Hides a part of the HUD, and deadens its button, for the length of a cutscene. With a `CanvasGroup` on its object
/// it fades that, so that what lies below keeps its own opacity.
class UI_Fade : public Behaviour {
 public:
  float fadeTo = 1;
  SETTINGS(fadeTo)

  void FadeOut() { Fade(0, false); }
  void FadeIn() { Fade(fadeTo, true); }

 private:
  void Enabled() override;
  void Fade(float alpha, bool answers);
};

}  // namespace sirrel

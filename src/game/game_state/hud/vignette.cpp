/*
 * Fades the dark edge of the screen in or out by tweening the alpha of its image.
 */
#include "game/game_state/hud/vignette.h"

#include "engine/ui/image.h"

namespace sirrel {

REGISTER(UI_VignetteController)

void UI_VignetteController::Switch(bool on) {
  activated = on;
  // A fade still running the other way would fight this one over the alpha.
  Tween().Stop();
  Tween().Value(on ? 0 : 1, on ? 1 : 0, [this](float value) { ChangeTransparency(value); },
                {.seconds = 0.3f, .ease = Ease::IN_OUT_QUAD, .realTime = true});
}

void UI_VignetteController::ChangeTransparency(float value) {
  const Ref<Image> img = Get<Image>();
  img->SetTint(img->Tint().WithAlpha(value));
}

}  // namespace sirrel

/*
 * Fades its HUD element out when a cutscene starts and back to fadeTo when it ends, both by way of
 * Fade.
 */
#include "game/game_state/hud/cutscene_fade.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/story/cutscene.h"

namespace sirrel {

REGISTER(UI_Fade)

void UI_Fade::Enabled() {
  Listen(Cutscene::CutsceneStarted, &UI_Fade::FadeOut);
  Listen(Cutscene::CutsceneEnded, &UI_Fade::FadeIn);
}

void UI_Fade::Fade(float alpha, bool answers) {
  if (const Ref<Button> button = Get<Button>()) button->SetEnabled(answers);
  const TweenOptions options{.seconds = 0.1f, .ease = Ease::LINEAR, .name = "cutsceneFade"};
  // A cutscene that ends within the 0.1 seconds would otherwise leave two fades pulling at the
  // same alpha.
  Tween().Stop(options.name);
  if (const Ref<CanvasGroup> group = Get<CanvasGroup>()) {
    Tween().Value(
        group->alpha, alpha, [group](float value) { group->alpha = value; }, options);
  } else {
    Tween().FadeTo(alpha, options);
  }
}

}  // namespace sirrel

/*
 * Fades an object out over half a second and destroys it, started by its enabling, by a call or by
 * FadeAfter.
 */
#include "game/world/fade_away.h"

namespace sirrel {

REGISTER(WorldObject_FadeAway)

void WorldObject_FadeAway::FadeAfter(Object& target, float seconds) {
  const Ref<WorldObject_FadeAway> fader = target.Add<WorldObject_FadeAway>();
  // Set before Fade, which reads the delay as it makes the tween.
  fader->delay = seconds;
  fader->Fade();
}

void WorldObject_FadeAway::Enabled() {
  if (onEnable) Fade();
}

void WorldObject_FadeAway::Fade() {
  Tween().FadeTo(0, {.seconds = 0.5f, .delay = delay, .done = [this] { DestroyObject(); }});
}

}  // namespace sirrel

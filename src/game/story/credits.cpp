/*
 * Fades in the background, then the children, and rolls them to their resting place before loading
 * the menu.
 */
#include "game/story/credits.h"

#include "game/game_state/scene_flow/loader.h"

namespace sirrel {
namespace {

constexpr float kFadeSeconds = 1.5f;

}  // namespace

REGISTER(Credits)

void Credits::RollCredits() {
  Tween(creditsBG).FadeTo(1, {.seconds = kFadeSeconds, .ease = Ease::LINEAR});
  for (const Ref<Object>& child : object->Children()) {
    Tween(child).FadeTo(1, {.seconds = kFadeSeconds, .delay = kFadeSeconds, .ease = Ease::LINEAR});
  }
  // The resting place must be read before the move below, since the roll ends there. With a time
  // of 60, it runs from second 3 to 63.
  const Vec3 rest = Position();
  object->SetPosition({rest.x, moveFromY, rest.z});
  Tween().MoveTo(Axes{.y = rest.y},
                 {.seconds = time, .delay = 2 * kFadeSeconds, .ease = Ease::LINEAR, .done = EndGame});
}

void Credits::LoadNextLevel() { Loader::LoadNewScene(Loader::kMenuIndex); }

}  // namespace sirrel

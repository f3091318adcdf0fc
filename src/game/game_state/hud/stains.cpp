#include "game/game_state/hud/stains.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/graphics/screen.h"

namespace sirrel {
namespace {

constexpr int kKinds = 3;

}  // namespace

REGISTER(UI_StainController)
REGISTER(UI_Stain)

void UI_StainController::Built() {
  if (stains.size() < kKinds) throw Fault("three stains are needed");
}

void UI_StainController::CreateStains() {
  UI_StainController& layer = **instance;
  // Too short a list is refused as the layer is built; a burst splashes what there is rather than cut the death short.
  const int kinds = std::min(kKinds, static_cast<int>(layer.stains.size()));
  if (kinds == 0) return;
  for (int left = Looks().Below(2, 5); left > 0; --left) {
    const Template& kind = layer.stains[Looks().Below(0, kinds)];
    const Vec3 point{Looks().Between(0, Screen::Width()), Looks().Between(0, Screen::kHeight), 0};
    const Ref<Object> stain = kind.Spawn({.at = point, .rotation = Rotation{}, .parent = layer.object});
    layer.Tween(stain).ScaleFrom(Vec3{0}, {.seconds = 0.05f, .ease = Ease::LINEAR});
  }
}

void UI_Stain::Started() {
  Tween().MoveBy({0, -50, 0}, {.seconds = 1.4f, .ease = Ease::IN_QUAD});
  Tween().FadeTo(0, {.seconds = 1.4f, .ease = Ease::IN_QUAD, .done = [this] { object->Destroy(); }});
}

}  // namespace sirrel

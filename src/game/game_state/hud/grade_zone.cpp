#include "game/game_state/hud/grade_zone.h"

#include "engine/physics/collider.h"
#include "engine/scene/stage.h"

namespace sirrel {
namespace {

constexpr const char* kBlend = "ppChange";

}  // namespace

REGISTER(PostProcessingEffectChanger)

void PostProcessingEffectChanger::Enabled() { StartRoutine(_EndInstantTurnOn()); }

Routine PostProcessingEffectChanger::_EndInstantTurnOn() {
  do {
    co_await NextFrame();
  } while (!Time::HasReached(0.2));
  instantTurnOn = false;
}

void PostProcessingEffectChanger::TriggerEntered(Collider& other) {
  if (!other.HasTag("PlayableCharacter")) return;
  if (turnOffEveryPP) return TurnEverythingOff();
  if (std::exchange(instantTurnOn, false)) return ChangePPOn(1);
  Tween().Stop(kBlend);
  Tween().Value(ppOn->weight, 1, [this](float value) { ChangePPOn(value); },
                {.seconds = changeTime, .ease = Ease::IN_OUT_QUAD, .name = kBlend});
}

void PostProcessingEffectChanger::TurnEverythingOff() {
  for (const Ref<ColorGrade>& volume : allLevelVolumes) {
    Tween(volume->object).Stop(kBlend);
    volume->weight = 0;
  }
}

void PostProcessingEffectChanger::ChangePPOn(float value) {
  ppOn->weight = value;
  if (ppOff) ppOff->weight = 1 - value;
}

}  // namespace sirrel

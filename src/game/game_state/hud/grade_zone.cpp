#include "game/game_state/hud/grade_zone.h"

#include "engine/physics/collider.h"
#include "engine/scene/stage.h"
#include "game/world/contact.h"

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
  if (!IsCharacter(other)) return;
  // A blend that is still under way would undo this one's work.
  for (const auto& zone : FindComponents<PostProcessingEffectChanger>()) {
    if (Changes(zone->ppOn)) zone->Tween().Stop(kBlend);
  }
  // At once rather than by a blend, whose later steps would seize a grade that the next zone brings back meanwhile.
  if (turnOffEveryPP) return TurnEverythingOff();
  if (std::exchange(instantTurnOn, false)) return ChangePPOn(1);
  Tween().Value(ppOn->weight, 1, [this](float value) { ChangePPOn(value); },
                {.seconds = changeTime, .ease = Ease::IN_OUT_QUAD, .name = kBlend});
}

bool PostProcessingEffectChanger::Changes(const Ref<ColorGrade>& volume) const {
  return turnOffEveryPP ? std::ranges::count(allLevelVolumes, volume) > 0 : volume == ppOn || volume == ppOff;
}

void PostProcessingEffectChanger::TurnEverythingOff() {
  for (const Ref<ColorGrade>& volume : allLevelVolumes) volume->weight = 0;
}

void PostProcessingEffectChanger::ChangePPOn(float value) {
  ppOn->weight = value;
  if (ppOff) ppOff->weight = 1 - value;
}

}  // namespace sirrel

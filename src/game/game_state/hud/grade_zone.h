#pragma once

#include <vector>

#include "engine/graphics/color_grade.h"
#include "engine/scene/behaviour.h"

namespace sirrel {

/// A trigger zone that blends from one of the level's colour grades to another as the character enters.
class PostProcessingEffectChanger : public Behaviour {
 public:
  Ref<ColorGrade> ppOn;
  /// May be empty.
  Ref<ColorGrade> ppOff;
  float changeTime = 1;
  /// Switches all of `allLevelVolumes` off instead.
  bool turnOffEveryPP = false;
  std::vector<Ref<ColorGrade>> allLevelVolumes;
  SETTINGS(ppOn, ppOff, changeTime, turnOffEveryPP, allLevelVolumes)

  void TriggerEntered(Collider& other) override;

 private:
  void Enabled() override;
  Routine _EndInstantTurnOn();
  bool Changes(const Ref<ColorGrade>& volume) const;
  void TurnEverythingOff();
  void ChangePPOn(float value);

  /// A character who starts inside the zone sees no blend.
  bool instantTurnOn = true;
};

}  // namespace sirrel

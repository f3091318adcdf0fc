#pragma once

#include "game/characters/shield/shield.h"
#include "game/story/cutscene.h"

namespace sirrel {

/// Hands Tamino the shield and holds him still for its lesson. It shares its object with the lesson's hint panel.
class Cutscene_Level5_ShieldTutorial : public Cutscene {
 public:
  Ref<Tamino_Shield> shield;
  SETTINGS(shield)

  void ActivateCutscene();
  /// At the end of any lesson.
  static void DeactivateCutscene();

 private:
  void HandleEnable() override;
};

}  // namespace sirrel

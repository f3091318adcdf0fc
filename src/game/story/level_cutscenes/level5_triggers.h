#pragma once

#include "game/characters/shield/shield.h"
#include "game/story/level_cutscenes/level_cutscene.h"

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

/// The trigger in the sun gate, which ends the desert level.
class Cutscene_Level5_Outro : public LevelCutscene {
 public:
  Cutscene_Level5_Outro() : LevelCutscene(5) {}

  void LoadNextLevel() { CompleteLevel(); }

 private:
  void TriggerEntered(Collider& other) override;
};

}  // namespace sirrel

#pragma once

#include "game/story/cutscene.h"

namespace sirrel {

/// A trigger before the serpent's lair: the ground shakes, and Papageno stops to think better of his boast.
class Cutscene_Level2_SerpentIntro : public Cutscene {
 public:
  /// Where later conversations put the camera.
  Ref<Object> cameraPosition;
  /// Is activated as the shaking begins: the rumble, the falling grit, the startled birds.
  Ref<Object> tremor;
  SETTINGS(cameraPosition, tremor)

 private:
  void TriggerEntered(Collider& other) override;
  void Lint() override;
  void StartCutscene();
  void SetupCutsceneCameraSettings() const;
  void ResetMovement();
  void PapagenoSpeak();
  Routine _EndCutscene();
};

}  // namespace sirrel

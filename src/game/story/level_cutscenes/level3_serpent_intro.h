#pragma once

#include "engine/particles/particles.h"
#include "game/story/cutscene.h"

namespace sirrel {

/// A trigger before the serpent's lair: the ground shakes, the Ladies confer, and they fly on by themselves.
class Cutscene_Level3_SerpentIntro : public Cutscene {
 public:
  Ref<Object> ladiesFlyTo;
  /// What the earthquake shakes from the roof.
  Ref<Particles> dust;
  SETTINGS(ladiesFlyTo, dust)

  void TriggerEntered(Collider& other) override;

 private:
  void FrameStep() override;
  void Lint() override;
  void StartCutscene();
  Routine _EndCutscene();

  Ref<Object> ladies;
  bool followLadies = false;
  bool cutsceneInitiated = false;
};

}  // namespace sirrel

#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/sound_clip.h"
#include "game/story/credits.h"
#include "game/story/level_cutscenes/level_cutscene.h"

namespace sirrel {

/// The end of the tale. From its trigger it cuts to the lamp's terrace, which has its own camera, and on to the
/// credits.
class Cutscene_Level6_Outro : public LevelCutscene {
 public:
  Cutscene_Level6_Outro() : LevelCutscene(6) {}

  Ref<Object> taminoFromBack, papagenoFromBack, childrenFromBack;
  Ref<Object> cutsceneCamera, mainCamera;
  Ref<Object> animatedContent;
  Ref<Credits> credits;
  /// Takes the trigger "start_outro", and plays its state "Relighting" as the second conversation begins.
  Ref<Animator> outroAnimator;
  SoundClip outroTrack;
  SETTINGS(taminoFromBack, papagenoFromBack, childrenFromBack, cutsceneCamera, mainCamera, animatedContent, credits,
           outroAnimator, outroTrack)
  OPERATIONS(AnimationComplete, ShowCharacters)

  void AnimationComplete() { StartRoutine(_StartCutscene()); }
  void ShowCharacters();
  void StartCredits();
  void Lint() override;

 private:
  void TriggerEntered(Collider& other) override;
  void CutToTerrace();
  Routine _StartCutscene();
};

}  // namespace sirrel

#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/sound_clip.h"
#include "game/story/level_cutscenes/level_cutscene.h"

namespace sirrel {

/// Opens the caverns: Papageno fibs, and the Ladies arrive to scold him. The scene is an animation on this object,
/// which moves on with each line of dialog and calls the operations below.
class Cutscene_Level3_Intro : public LevelCutscene {
 public:
  Cutscene_Level3_Intro() : LevelCutscene(3) {}

  /// Is told the integer "dialogProgress", and by the bool "speaking" whether a conversation is running.
  Ref<Animator> mainCutsceneAnimator;
  Ref<Object> mainCamera;
  Ref<Object> animatedCamera;
  Ref<Object> birdParticles;
  Ref<Animator> papagenoAnimator;
  Ref<Object> realLadies;
  Ref<Object> ladiesPlaceholder;
  /// Tamino's stand-in, who has gone into the caverns by the time that play begins.
  Ref<Object> taminoPlaceholder;
  Ref<Object> cutsceneBlack;
  Ref<Object> cameraStartPos;
  Ref<Object> cameraLadiesGameplayPos;
  Ref<Object> ladiesEndPos;
  Ref<Object> ladiesGameplayStartPos;
  SoundClip introTrack;
  SoundClip gameplayTrack;
  SETTINGS(mainCutsceneAnimator, mainCamera, animatedCamera, birdParticles, papagenoAnimator, realLadies,
           ladiesPlaceholder, taminoPlaceholder, cutsceneBlack, cameraStartPos, cameraLadiesGameplayPos, ladiesEndPos,
           ladiesGameplayStartPos, introTrack, gameplayTrack)
  OPERATIONS(StartAnimEnded, StartDialog, PlayBirds, PapagenoShakeHead, Dialog0Ended, StartDialog1, StartDialog2,
             IntroEnded)

  /// How many lines have been started.
  int dialogProgress = 0;

  void StartAnimEnded();
  void StartDialog();
  void PlayBirds() { birdParticles->SetActive(true); }
  void PapagenoShakeHead();
  void Dialog0Ended();
  void StartDialog1();
  void StartDialog2();
  void IntroEnded() { Direct(_StartCutscene()); }

 private:
  void HandleEnable() override;
  void Lint() override;
  void Skipping() override;
  void Conclude(bool skipped) override;

  void SetStage();
  /// Stops the animation, and swaps its camera and stand-ins for the real ones.
  void StrikeStage();
  void StartGameplay();
  void AddIntToDialog();
  void FadeBlack(float alpha, float seconds);
  Routine _StartCutscene();
};

}  // namespace sirrel

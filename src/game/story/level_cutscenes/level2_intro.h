#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/sound_clip.h"
#include "engine/graphics/camera.h"
#include "engine/particles/particles.h"
#include "game/story/dialog/dialog_canvas_functions.h"
#include "game/story/level_cutscenes/level_cutscene.h"
#include "game/story/opening_video/video_streamer.h"

namespace sirrel {

/// Papageno wakes Tamino and boasts. The clips of `windowAnimator` direct the scene, one step for each line that is
/// spoken, and call most of these operations.
class Cutscene_Level2_Intro : public LevelCutscene {
 public:
  Cutscene_Level2_Intro() : LevelCutscene(2) {}

  Ref<DialogCanvasFunctions> taminoBubble;
  Ref<DialogCanvasFunctions> papagenoBubble;
  /// Its object, and with it all that is only there for the intro, is put away by a skip or a conversation held away.
  /// Played to its end, its clip takes its actors out of sight itself.
  Ref<Animator> windowAnimator;
  Ref<Camera> introCamera;
  Ref<Object> papageno;
  /// A scene may name these, but the intro has no use for them.
  Ref<Object> cameraStartPos, cameraEndPos, cutsceneBlack;
  Ref<Video_Streamer> videoStreamer;
  Ref<Object> papagenosStartPos;
  Ref<Animator> taminoAnimator;
  SoundClip introMusic;
  SoundClip gameplayMusic;
  SETTINGS(taminoBubble, papagenoBubble, windowAnimator, introCamera, papageno, cameraStartPos, cameraEndPos,
           cutsceneBlack, videoStreamer, papagenosStartPos, taminoAnimator, introMusic, gameplayMusic)
  OPERATIONS(Dialog01, Dialog0Ended, WakeTaminoUp, StopSleepParticles, HideTaminoBubble, HidePapagenoBubble)

  void Dialog01();
  /// Fades over into play. Only the first call counts.
  void Dialog0Ended();
  void WakeTaminoUp() { taminoAnimator->SetTrigger("WakeUp"); }
  void StopSleepParticles() { sleepingParticles->Stop(); }
  void HideTaminoBubble() { taminoBubble->InitiateBubbleHide(); }
  void HidePapagenoBubble() { papagenoBubble->InitiateBubbleHide(); }
  static void UpdateOrtographicSize(float value) { Camera::Main()->size = value; }

 private:
  void HandleEnable() override;
  void Lint() override;
  void Skipping() override;
  void Conclude(bool skipped) override;
  void SetUpIntro();
  void StartGameplay() const;
  void AddIntToDialog() { windowAnimator->SetInt("dialogProgress", ++dialogProgress); }
  Routine _EndOfDialogFades();

  Ref<Particles> sleepingParticles;
  int dialogProgress = 0;
  bool ending = false;
  /// The conversation ended before the clips had played out its last line.
  bool heldAway = false;
};

}  // namespace sirrel

#pragma once

#include "engine/animation/animator.h"
#include "game/story/level_cutscenes/level_cutscene.h"

namespace sirrel {

class AnimationController_SerpentChase;

/// The end of the chase. Its trigger sets the stage; from there the clips of `outroAnimator` call the operations.
class Cutscene_Level1_Outro : public LevelCutscene {
 public:
  Cutscene_Level1_Outro() : LevelCutscene(1) {}

  Ref<Object> serpent;
  Ref<Object> serpentStopPos;
  Ref<Object> taminoStopPos;
  Ref<Object> mainCam;
  Ref<Object> outroCamera;
  /// With the bool "Running" and the triggers "Idle", "ScaredToDeath" and "Death".
  AnimationAsset outroTaminoAnim;
  /// With the trigger "fire_up" and the int "stage".
  Ref<Animator> outroAnimator;
  Ref<Animator> taminoAnimator;
  Ref<Object> taminoImage;
  Ref<Object> taminoController;
  SETTINGS(serpent, serpentStopPos, taminoStopPos, mainCam, outroCamera, outroTaminoAnim, outroAnimator, taminoAnimator,
           taminoImage, taminoController)
  OPERATIONS(FirstBubble, FlipTaminoSprite, SerpentRoarStart, SerpentRoarStop, PlayDead, StageForward, TaminoScared,
             EndScene)

  void FirstBubble();
  void FlipTaminoSprite();
  void SerpentRoarStart();
  void SerpentRoarStop();
  void PlayDead() { taminoAnimator->SetTrigger("Death"); }
  void StageForward() { outroAnimator->SetInt("stage", ++animStageStatus); }
  void TaminoScared() { taminoAnimator->SetTrigger("ScaredToDeath"); }
  void EndScene() { LoadNextLevel(CompletionReport::FIRST); }
  void Lint() override;

 private:
  void TriggerEntered(Collider& other) override;
  void FrameStep() override;
  void StartTheOutro();
  Ref<AnimationController_SerpentChase> SerpentAnimation() const;

  int animStageStatus = 0;
  bool moveTaminoToTarget = false;
};

/// A trigger that takes the camera off the hero and lets it glide to where the outro's camera stands.
class Outro_01_CameraLerper : public Behaviour {
 public:
  Ref<Object> mainCamera;
  Ref<Object> outroCamera;
  SETTINGS(mainCamera, outroCamera)

 private:
  void TriggerEntered(Collider& other) override;
};

}  // namespace sirrel

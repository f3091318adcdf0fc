#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/graphics/sprite.h"
#include "engine/particles/particles.h"
#include "game/enemies/chase/chase_serpent.h"
#include "game/story/cutscene.h"
#include "game/world/lever/lever.h"

namespace sirrel {

/// The serpent's entrance, from the touch of the lift's lever to the start of the chase. Once it has been seen, every
/// later life begins in mid-chase instead.
class Cutscene_Level1_Serpent : public Cutscene {
 public:
  Ref<SerpentChase_SerpentBehavior> chaseSerpent;
  /// Its parent is the lift.
  Ref<Interactive_Lever> interactiveInitiator;
  /// Where a later life finds the three; of the serpent's only x counts.
  Ref<Object> startTaminoPos;
  Ref<Object> startSerpentPos;
  Ref<Object> startElevatorPos;
  /// The rig that moves `animatedChaseCam`, at the trigger "start_chase".
  Ref<Animator> animatedCutscene;
  Ref<Object> animatedChaseCam;
  Ref<Particles> rocksBehind;
  Ref<Particles> batsEffect;
  Ref<SoundSource> rumbleSound;
  Ref<Sprite> taminoImage;
  SoundClip serpentChaseMusic;
  /// The chase's ambience.
  SoundClip shepardMusic;
  SETTINGS(chaseSerpent, interactiveInitiator, startTaminoPos, startSerpentPos, startElevatorPos, animatedCutscene,
           animatedChaseCam, rocksBehind, batsEffect, rumbleSound, taminoImage, serpentChaseMusic, shepardMusic)

  /// Hands the view to the rig.
  void StartAnimator();

 private:
  void HandleEnable() override;
  void Started() override;

  void ActivateCutscene();
  void DeactivateCutscene();
  void StartChase(Object& tamino);
  void PlayChaseMusic() const;

  Ref<Object> _mainCam;
};

}  // namespace sirrel

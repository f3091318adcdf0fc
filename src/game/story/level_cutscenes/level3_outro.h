#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/particles/particles.h"
#include "engine/physics/body.h"
#include "game/story/dialog/dialog_canvas_functions.h"
#include "game/story/level_cutscenes/level_cutscene.h"

namespace sirrel {

/// Ends the caverns: the floor takes the serpent down with it, and the Ladies find the prince and fly off with the
/// news.
class Cutscene_Level3_Outro : public LevelCutscene {
 public:
  Cutscene_Level3_Outro() : LevelCutscene(3) {}

  /// Static until they fall.
  Ref<Body> fallingGround;
  Ref<Body> serpentRB;
  Ref<Object> playable;
  Ref<Object> ladiesFlyToTaminoPos;
  Ref<Object> ladiesEndPosition;
  Ref<Object> ladiesCenterPosition;
  /// The dialog camera's anchor for the Ladies, which is moved to wherever they are.
  Ref<Object> ladiesCameraPos;
  Ref<DialogCanvasFunctions> ladiesCanvas;
  Ref<Particles> dust;
  SoundClip outroMusic;
  SETTINGS(fallingGround, serpentRB, playable, ladiesFlyToTaminoPos, ladiesEndPosition, ladiesCenterPosition,
           ladiesCameraPos, ladiesCanvas, dust, outroMusic)

  void LoadNextScene() { LoadNextLevel(CompletionReport::LAST); }

 private:
  void HandleEnable() override;
  void Lint() override;
  void Conclude(bool /*skipped*/) override { LoadNextScene(); }

  void ChangeSurrondings();
  void SetupCameras();
  /// They face the way that they go.
  void FlyTo(const Object& marker, float seconds);
  Routine _Change();
};

}  // namespace sirrel

#pragma once

#include "engine/scene/behaviour.h"
#include "game/characters/input/touchable.h"
#include "game/story/opening_video/video_streamer.h"

namespace sirrel {

/// The control that lets a returning player skip the film, and the tap anywhere that leaves the scene after it.
class Button_SkipCinematic : public Behaviour, public ITouchable {
 public:
  Ref<Video_Streamer> cinematic;
  SETTINGS(cinematic)
  OPERATIONS(OnTouched)

  void OnTouched() override;

 private:
  void Enabled() override;
  void FrameStep() override;
  void SetCinematicDone() { cinematicDone = true; }
  void Continue();
  Routine _Reveal();
  Routine _SkippedDelay();
  void FadeTo(float alpha);
  void ColorizeObjects(float value);

  bool cinematicDone = false;
  bool canSkip = true;
  RoutineHandle reveal;
};

}  // namespace sirrel

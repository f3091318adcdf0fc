#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace sirrel {

class FilmPlayer;

/// Plays the opening film into its object's image, with the soundtrack of its object's sound source.
class Video_Streamer : public Behaviour {
 public:
  /// A film of content/films.
  std::string videoClip;
  SETTINGS(videoClip)
  OPERATIONS(PlayVideo, StopVideo)

  /// The film has run its length, was skipped or could not be played.
  Event<> VideoPlayedOnce;

  void PlayVideo() { _playVideo = StartRoutine(_PlayVideo()); }
  void StopVideo(bool fadeOut = true);
  void SkipToLastFrame();
  void Lint() override;

 private:
  Routine _PlayVideo();
  Routine _FadeOutVideo();
  Routine _StepAlpha(float target);

  Ref<FilmPlayer> videoPlayer;
  RoutineHandle _playVideo;
};

}  // namespace sirrel

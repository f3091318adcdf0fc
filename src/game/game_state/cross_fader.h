#pragma once

#include "engine/audio/sound_source.h"
#include "engine/timing/routine.h"

namespace sirrel {

/// Takes one sound source from track to track in small steps of volume. The newest request always wins.
class CrossFader {
 public:
  CrossFader() = default;
  CrossFader(const Ref<SoundSource>& source, float stepSeconds) : source(source), stepSeconds(stepSeconds) {}

  /// Empty when the scene has no player, in which case requests do nothing.
  const Ref<SoundSource>& Source() const { return source; }

  /// Fades out what plays, then fades `track` in from the second `from`. A request for the track that is playing is
  /// ignored, unless that is on its way out, when it comes back.
  void Play(SoundClip track, float volume, float from = 0);
  void Stop();

 private:
  void Start(Routine routine);

  Ref<SoundSource> source;
  float stepSeconds = 0;
  RoutineHandle fade;
  /// Where the running fade leads; empty for silence.
  SoundClip wanted;
};

}  // namespace sirrel

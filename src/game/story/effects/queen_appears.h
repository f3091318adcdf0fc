#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/particles/particles.h"
#include "engine/scene/behaviour.h"

namespace sirrel {

/// Conjures a figure out of a burst of particles, or away into one.
class Animation_QueenAppears : public Behaviour {
 public:
  Ref<Particles> appearParticles;
  /// The figure. If it is not set, the first child is taken, and starts hidden.
  Ref<Object> queen;
  /// For a sound source on its object.
  SoundClip appearSFX;
  SoundClip vanishSFX;
  SETTINGS(appearParticles, queen, appearSFX, vanishSFX)

  /// As the figure starts to grow or shrink. Every effect in the scene raises these.
  static inline Event<> QueenAppeared;
  static inline Event<> QueenDisappeared;

  /// The figure changes 1.5 s plus the particles' duration later.
  void QueenAppear(bool withEarthquake) { StartRoutine(_Animation(true, withEarthquake)); }
  void QueenDisappear(bool withEarthquake) { StartRoutine(_Animation(false, withEarthquake)); }

 private:
  void Enabled() override;
  Routine _Animation(bool activateQueen, bool withEarthquake);

  /// Kept while the figure is gone, so that it can come back.
  Vec3 fullScale;
};

}  // namespace sirrel

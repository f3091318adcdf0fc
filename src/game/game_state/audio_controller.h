#pragma once

#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "engine/scene/behaviour.h"

namespace sirrel {

class AudioController_Surface;

/// The base of the characters' and enemies' sound controllers.
class AudioController : public Behaviour {
 protected:
  static constexpr float kNormalVolume = 0.7f;

  /// The pitch decides how long a sound lasts, which behaviours wait on, so it comes from the game's own chance.
  static void SetRandomPitch(const Ref<SoundSource>& a, float from, float to) { a->pitch = Chance().Between(from, to); }
  static void NormalPitch(const Ref<SoundSource>& a) { a->pitch = 1; }
  static void SetCustomVolume(const Ref<SoundSource>& a, float volume) { a->volume = volume; }
  static void NormalVolume(const Ref<SoundSource>& a) { a->volume = kNormalVolume; }

  /// The probe of the ground underfoot, for those who walk.
  Ref<AudioController_Surface> surface;
};

}  // namespace sirrel

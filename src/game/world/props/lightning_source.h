#pragma once

#include "engine/audio/sound_source.h"
#include "engine/particles/particles.h"
#include "game/world/interactive/interactive.h"

namespace sirrel {

/// The crystal that feeds a lightning barrier. A touch puts it out, for good once a torch is lit after that.
class Interactive_LightningSource : public Interactive {
 public:
  /// Which of the level's three it is, from 1.
  int index = 1;
  Ref<Particles> lightningParticles;
  /// The barrier.
  Ref<Object> lightnings;
  Ref<Particles> destroyingParticles;
  /// Heard at the touch that puts it out.
  Ref<SoundSource> destroyingSound;
  SETTINGS(index, lightningParticles, lightnings, destroyingParticles, destroyingSound)

  void InteractPlayableCharacter() override;
  void InteractPapageno() override {}
  void InteractSpirits() override {}

 private:
  void OnEnableOverride() override;
  void TurnOff();
};

}  // namespace sirrel

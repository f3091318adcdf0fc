/*
 * Starts the eye particles on the fight's PreparingForBeam and stops them on the serpent's
 * StoppedBeam, which its death raises as well.
 */
#include "game/enemies/boss/serpent_head.h"

#include "engine/particles/particles.h"

namespace sirrel {

REGISTER(Serpent_GlowyEyes)
REGISTER(BossFight_HeadRotation)
REGISTER(AudioController_SerpentBossFight)

void Serpent_GlowyEyes::Enabled() {
  const Ref<Particles> particles = GetInChildren<Particles>();
  Listen(bossfightController->PreparingForBeam, [particles] { particles->Play(); });
  Listen(branchSerpent->StoppedBeam, [particles] { particles->Stop(); });
}

}  // namespace sirrel

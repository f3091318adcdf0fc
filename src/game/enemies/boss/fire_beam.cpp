/*
 * Switches the beam on and off as one bundle: particles, an endless camera shake, and a tween that
 * drives the colour grade's weight. The particles' colliding flag doubles as the record that a
 * beam is burning, which is how StopFire can be called at any time, even by Enabled before a first
 * shot.
 */
#include "game/enemies/boss/fire_beam.h"

#include "engine/particles/particles.h"
#include "game/characters/camera/camera_earthquake.h"
#include "game/enemies/boss/boss_fight.h"
#include "game/game_state/hud/health_bar.h"

namespace sirrel {
namespace {

constexpr const char* kTint = "screenToRed";

}  // namespace

REGISTER(Serpent_FireBeam)
REGISTER(FireBeam_Collision)

void Serpent_FireBeam::Enabled() {
  StopFire();
  Listen(BossFight_Level2_Behavior::BossFightEnded, &Serpent_FireBeam::StopFire);
}

void Serpent_FireBeam::Fire() {
  const Ref<Particles> ps = GetInChildren<Particles>();
  ps->colliding = true;
  ps->Play();
  Camera_Earthquake::InitiateEarthquake(Vec3{0.1f}, kInfinity);
  // Both blends share one name, so the older is ended first and two tweens never write the weight
  // in turn.
  Tween(pp->object).Stop(kTint);
  BlendTint(0, 1, 0.8f);
}

void Serpent_FireBeam::StopFire() {
  const Ref<Particles> ps = GetInChildren<Particles>();
  // Only its own trembling is ended, and not that of an outro which has heard of the serpent's death first.
  if (std::exchange(ps->colliding, false)) Camera_Earthquake::StopEarthquake();
  ps->Stop();
  Tween(pp->object).Stop(kTint);
  // At weight 0 there is no tint to remove, and a fade that starts from 1 would flash the screen
  // red.
  if (pp->weight != 0) BlendTint(1, 0, 0.2f);
}

void Serpent_FireBeam::BlendTint(float from, float to, float seconds) {
  Tween(pp->object)
      .Value(from, to, [this](float value) { ChangeColorCorrection(value); },
             {.seconds = seconds, .ease = Ease::IN_OUT_QUAD, .name = kTint});
}

void FireBeam_Collision::ParticleHit(Object& other) {
  if (other.tag == "PlayableCharacter") UI_HealthBar::InstantDeath();
}

}  // namespace sirrel

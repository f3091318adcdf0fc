/*
 * Puts out a crystal together with its barrier. A touch runs `TurnOff`, plays the sound and leaves
 * the record to the next checkpoint; a source that is enabled with that record already made runs
 * `TurnOff` again and switches itself off.
 */
#include "game/world/props/lightning_source.h"

#include "engine/physics/collider.h"
#include "game/characters/camera/camera_earthquake.h"
#include "game/game_state/game_progress.h"

namespace sirrel {

REGISTER(Interactive_LightningSource)

void Interactive_LightningSource::OnEnableOverride() {
  Interactive::OnEnableOverride();
  if (!Data_GameProgress::Level3_LightningDrainerTurnedOff(index)) return;
  TurnOff();
  SetEnabled(false);
}

void Interactive_LightningSource::InteractPlayableCharacter() {
  TurnOff();
  if (destroyingSound) destroyingSound->Play();
  // A death before the next torch ends this source, and the write with it.
  Data_GameProgress::CallOnCheckpoint(*this, [this] {
    Data_GameProgress::Level3_SetLightningDrainerTurnedOff(index);
    SetEnabled(false);
  });
}

void Interactive_LightningSource::TurnOff() {
  // Both colliders go at once, while the barrier can still be seen: it is hidden only after a
  // second.
  Get<BoxCollider>()->SetEnabled(false);
  lightnings->Get<Collider>()->SetEnabled(false);
  Camera_Earthquake::InitiateEarthquake(Vec3{0.1f}, 1);
  lightningParticles->Stop();
  destroyingParticles->Play();
  Tween(lightnings).FadeTo(0, {.ease = Ease::IN_QUAD});
  StartRoutine(After(1, [this] { lightnings->SetActive(false); }));

  // The hum sinks from whatever volume it has to 0 in 0.6 seconds, so it is silent before the
  // barrier is hidden.
  const Ref<SoundSource> hum = Get<SoundSource>();
  Tween(lightningParticles->object)
      .Value(hum->volume, 0, [hum](float volume) { hum->volume = volume; }, {.seconds = 0.6f});
}

}  // namespace sirrel

#include "game/enemies/creature_sounds.h"

#include "game/enemies/creature.h"

namespace sirrel {

void AudioController_Creature::Accompany(SoundClip movementLoop, SoundClip deathCry, float deathVolume) {
  effectsAS = Get<SoundSource>();
  effectsAS->loop = true;
  creature = GetInParents<Creature>();
  Listen(creature->StartedMovement, [=, this] { MoveStart(movementLoop); });
  Listen(creature->StoppedMovement, &AudioController_Creature::MoveStop);
  Listen(creature->EnemyDied, [=, this] { Death(deathCry, deathVolume); });
}

void AudioController_Creature::MoveStart(SoundClip movementLoop) {
  SetRandomPitch(effectsAS, 0.9f, 1.1f);
  SetCustomVolume(effectsAS, kVolume);
  effectsAS->Play(movementLoop);
}

// Taking the clip away ends the loop and lets a cry ring out.
void AudioController_Creature::MoveStop() { effectsAS->clip = {}; }

// Beside the loop, not on its one voice: the chase that resumes a frame after each bite, or the spider's stop a frame
// after its hiss, would cut the cry off unheard.
void AudioController_Creature::Cry(SoundClip clip, float volume) {
  SetRandomPitch(effectsAS, 0.9f, 1.1f);
  SetCustomVolume(effectsAS, volume);
  effectsAS->PlayOnce(clip);
}

void AudioController_Creature::Death(SoundClip deathCry, float volume) {
  MoveStop();
  Cry(deathCry, volume);
  // The cry lasts longer than the creature.
  object->SetParent(nullptr);
  object->Destroy(2);
}

}  // namespace sirrel

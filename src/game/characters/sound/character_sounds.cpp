/*
 * Plays movement as a loop on one source and effects on another, so that neither cuts off the
 * other.
 */
#include "game/characters/sound/character_sounds.h"

namespace sirrel {

void CharacterSounds::Enabled() {
  // A source that a subclass has already set is kept.
  if (!movementSource) movementSource = object->Child(0)->Get<SoundSource>();
  if (!effectsSource) effectsSource = object->Child(1)->Get<SoundSource>();
  movementSource->loop = true;
}

void CharacterSounds::PlayEffect(SoundClip clip, float volume, float lowestPitch, float highestPitch) {
  SetRandomPitch(effectsSource, lowestPitch, highestPitch);
  SetCustomVolume(effectsSource, volume);
  // Ends a loop that a lasting effect may have left on.
  effectsSource->loop = false;
  effectsSource->Play(clip);
}

void CharacterSounds::KeepMoving(bool moving, SoundClip clip) {
  movementSource->clip = clip;
  if (!moving) {
    // Play is called only on a silent source, so repeated calls do not restart the clip.
    movementSource->Stop();
  } else if (!movementSource->IsPlaying()) {
    movementSource->Play();
  }
}

}  // namespace sirrel

/*
 * Holds the steps that pick-ups share: a character's touch calls the subclass's `Collect`, which
 * can hide the object with `Vanish` and then remove it.
 */
#include "game/characters/pickups/collectable.h"

#include "engine/audio/sound_source.h"
#include "engine/graphics/sprite.h"
#include "engine/particles/particles.h"
#include "engine/physics/collider.h"
#include "game/world/contact.h"

namespace sirrel {

void Collectable::TriggerEntered(Collider& col) {
  if (IsCharacter(col)) Collect();
}

void Collectable::Vanish() {
  Get<Collider>()->SetEnabled(false);
  Get<Sprite>()->SetEnabled(false);
  Get<SoundSource>()->Play();
  for (const Ref<Particles>& particles : object->GetAllInChildren<Particles>()) {
    particles->loop ? particles->Stop(Reach::ALONE) : particles->Play(Reach::ALONE);
  }
}

// Start it after `Vanish`: with no sound or particles playing yet, it would destroy the object at
// once.
Routine Collectable::_DestroyWhenQuiet() {
  const std::vector<Ref<Particles>> all = object->GetAllInChildren<Particles>();
  while (Get<SoundSource>()->IsPlaying() || std::ranges::any_of(all, &Particles::IsPlaying)) co_await NextFrame();
  object->Destroy();
}

}  // namespace sirrel

/*
 * Lets the first character with a ladies' attack who touches the amplifier take it, and hangs it
 * on that character. The touch stores the attack component before the base handler leads to
 * `Collect`, which relies on it.
 */
#include "game/characters/pickups/amplifier.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "game/characters/attacks/spear_attack.h"
#include "game/world/contact.h"

namespace sirrel {

REGISTER(Collectable_LadiesArrowAmplifier)

void Collectable_LadiesArrowAmplifier::Woken() { GetInChildren<Particles>()->Play(); }

void Collectable_LadiesArrowAmplifier::TriggerEntered(Collider& col) {
  if (ladiesAttacker || !IsCharacter(col)) return;
  ladiesAttacker = col.GetInChildren<PlayableCharacter_Attack_Ladies>();
  if (ladiesAttacker) Collectable::TriggerEntered(col);
}

void Collectable_LadiesArrowAmplifier::Collect() {
  ladiesAttacker->ShouldActivateSerpentMode();
  object->SetParent(ladiesAttacker->amplifierParent);
  object->SetLocalPosition({});
  ladiesAttacker->collectedAmplifierParticles = GetInChildren<Particles>();
  // The object lives on as a child of the character, so it must stop taking touches.
  Get<Collider>()->SetEnabled(false);
  if (const Ref<SoundSource> chime = Get<SoundSource>()) chime->Play();
  AmplifierCollected.Raise();
}

}  // namespace sirrel

/*
 * Two triggers that act as the character enters; leaving undoes nothing.
 */
#include "game/world/effects/togglers.h"

#include "engine/graphics/camera.h"
#include "engine/particles/particles.h"
#include "game/world/contact.h"

namespace sirrel {

REGISTER(WorldObject_SectionToggler)
REGISTER(ParticleToggler_Fireflies)

void WorldObject_SectionToggler::TriggerEntered(Collider& other) {
  if (!IsCharacter(other)) return;
  for (const Ref<Object>& section : turnOns) {
    if (section) section->SetActive(true);
  }
  // These come second, so a section named in both lists ends up off.
  for (const Ref<Object>& section : turnOffs) {
    if (section) section->SetActive(false);
  }
}

void ParticleToggler_Fireflies::TriggerEntered(Collider& other) {
  if (!IsCharacter(other)) return;
  // Looked up at each entry, so it is found below whichever camera is the main one at that moment.
  const Ref<Particles> fireflies = Camera::Main()->GetInChildren<Particles>();
  if (play) {
    fireflies->Play();
  } else {
    fireflies->Stop();
  }
}

}  // namespace sirrel

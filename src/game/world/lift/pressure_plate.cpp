/*
 * Turns the character's trigger contacts into two virtual calls, which subclasses extend. The base
 * push supplies the squash and the sound.
 */
#include "game/world/lift/pressure_plate.h"

#include "engine/audio/sound_source.h"
#include "game/world/contact.h"

namespace sirrel {

REGISTER(WorldObject_PressurePlate)

void WorldObject_PressurePlate::PlatePushed() {
  // Only y is given, so the plate keeps its width.
  Tween().ScaleTo(Axes{.y = 0.5f}, {.seconds = 0.5f, .ease = Ease::IN_OUT_QUAD});
  if (const Ref<SoundSource> sound = Get<SoundSource>()) sound->Play();
}

void WorldObject_PressurePlate::TriggerEntered(Collider& other) {
  if (IsCharacter(other)) PlatePushed();
}

void WorldObject_PressurePlate::TriggerExited(Collider& other) {
  if (IsCharacter(other)) PlateReleased();
}

}  // namespace sirrel

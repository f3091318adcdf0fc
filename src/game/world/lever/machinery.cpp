/*
 * Starts and ends the wheels and the looping sound around a movement that subclasses make.
 */
#include "game/world/lever/machinery.h"

#include "engine/audio/sound_source.h"

namespace sirrel {

void Machinery::TurnWheels() {
  for (const Ref<WorldObject_Rotate>& wheel : wheels) wheel->StartConstantRotation(-1);
}

void Machinery::StartMoving() {
  moving = true;
  if (const Ref<SoundSource> sound = Get<SoundSource>()) {
    sound->loop = true;
    sound->Play();
  }
}

void Machinery::Stopped() {
  for (const Ref<WorldObject_Rotate>& wheel : wheels) wheel->StopConstantRotation();
  // A lift calls this before each departure too, so a call from rest must end here, without a stop
  // sound.
  if (!std::exchange(moving, false)) return;
  if (const Ref<SoundSource> sound = Get<SoundSource>()) {
    sound->Stop();
    if (stopSound) sound->PlayOnce(stopSound);
  }
}

}  // namespace sirrel

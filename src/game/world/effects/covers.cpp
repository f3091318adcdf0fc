/*
 * Fades scenery out when the character enters a trigger and back in when he leaves. The ground
 * fader tweens its own object, while the secret room tweens a single alpha value and writes it to
 * each tintable part of its wall.
 */
#include "game/world/effects/covers.h"

#include "engine/audio/sound_source.h"
#include "engine/scene/tintable.h"
#include "game/world/contact.h"

namespace sirrel {

REGISTER(WorldObject_GroundFader)
REGISTER(SecretRoom)

void WorldObject_GroundFader::TriggerEntered(Collider& other) {
  if (IsCharacter(other)) Tween().FadeTo(0, {.seconds = 1.5f});
}

void WorldObject_GroundFader::TriggerExited(Collider& other) {
  if (IsCharacter(other)) Tween().FadeTo(1, {.seconds = 2});
}

void SecretRoom::TriggerEntered(Collider& other) {
  if (!IsCharacter(other)) return;
  FadeWall(1, 0);
  // The exchange is reached only if there is a sound; it returns the old `found`, so just the
  // first entry plays.
  if (const Ref<SoundSource> sound = Get<SoundSource>(); sound && !std::exchange(found, true)) sound->Play();
}

void SecretRoom::TriggerExited(Collider& other) {
  if (IsCharacter(other)) FadeWall(0, 1);
}

void SecretRoom::FadeWall(float from, float to) {
  Tween(secretRoomWall).Value(from, to, [this](float a) { Colorize(a); }, {.seconds = 0.2f, .ease = Ease::IN_OUT_QUAD});
}

void SecretRoom::Colorize(float a) {
  for (const Ref<Tintable>& wall : secretRoomWall->GetAllInChildren<Tintable>())
    wall->SetTint(wall->Tint().WithAlpha(a));
}

}  // namespace sirrel

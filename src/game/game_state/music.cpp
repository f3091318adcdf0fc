/*
 * Plays music and ambience through one fader each, which the static operations reach without
 * needing a controller object. Enabling a controller binds its fader to that object's sound
 * source. A death first records the playback position and then fades the music out.
 */
#include "game/game_state/music.h"

#include "game/characters/playable_character.h"
#include "game/game_state/cross_fader.h"

namespace sirrel {
namespace {

constexpr float kMusicStepSeconds = 0.15f;
constexpr float kAmbienceStepSeconds = 0.3f;

RunState<CrossFader> music;
RunState<CrossFader> ambience;

}  // namespace

REGISTER(Audio_OSTController)
REGISTER(Audio_AmbientsController)

void Audio_OSTController::Enabled() {
  // A fader already bound to this source is kept, so enabling the controller again does not
  // discard its state.
  if (music->Source() != Get<SoundSource>()) music = CrossFader(Get<SoundSource>(), kMusicStepSeconds);
  // The place is taken before the fade-out begins, since a track that is already silent stops at once and loses it.
  Listen(PlayableCharacter::PlayableCharacterDeath, PlyDeath);
  Listen(PlayableCharacter::PlayableCharacterDeath, StopOST);
}

void Audio_OSTController::PlayOST(SoundClip track, float volume) {
  music->Play(track, volume, playFromDeath ? *clipTime : 0);
}

void Audio_OSTController::StopOST() { music->Stop(); }

void Audio_OSTController::PlyDeath() {
  // Without a source there is no position to read, so the flag and time stay as they were.
  if (!music->Source()) return;
  playFromDeath = true;
  clipTime = music->Source()->PlaybackPosition();
}

void Audio_AmbientsController::Enabled() {
  if (ambience->Source() != Get<SoundSource>()) ambience = CrossFader(Get<SoundSource>(), kAmbienceStepSeconds);
}

void Audio_AmbientsController::PlayAmbient(SoundClip track, float volume) { ambience->Play(track, volume); }

void Audio_AmbientsController::StopAmbient() { ambience->Stop(); }

}  // namespace sirrel

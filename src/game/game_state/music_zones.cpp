/*
 * Turns a character's entry into a trigger into static calls on the music or ambience controller;
 * other colliders are ignored.
 */
#include "game/game_state/music_zones.h"

#include "engine/physics/collider.h"
#include "game/game_state/music.h"
#include "game/world/contact.h"

namespace sirrel {

REGISTER(Audio_OSTChanger)
REGISTER(Audio_AmbientsChanger)

void TrackZone::TriggerEntered(Collider& other) {
  if (!IsCharacter(other)) return;
  // With both settings in use, Stop runs before Play, so the new track is the last request made.
  if (stopTrack) Stop();
  if (audioTrackToPlay) Play();
}

void Audio_OSTChanger::Stop() { Audio_OSTController::StopOST(); }
void Audio_OSTChanger::Play() { Audio_OSTController::PlayOST(audioTrackToPlay, volume); }

void Audio_AmbientsChanger::Stop() { Audio_AmbientsController::StopAmbient(); }
void Audio_AmbientsChanger::Play() { Audio_AmbientsController::PlayAmbient(audioTrackToPlay, volume); }

}  // namespace sirrel

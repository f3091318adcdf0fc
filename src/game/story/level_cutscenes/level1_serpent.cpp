/*
 * Plays one of two openings, chosen by the saved record of the encounter. The first time, a touch
 * of the lever stops Tamino, StartAnimator gives the view to the animated rig, and
 * SerpentStartedChasing hands it back. Later, the announcement of the character puts Tamino,
 * serpent and lift at their marks and starts the chase directly. On both paths
 * SerpentStartedChasing brings in the chase music.
 */
#include "game/story/level_cutscenes/level1_serpent.h"

#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "game/characters/facing.h"
#include "game/characters/locomotion/running.h"
#include "game/characters/playable_character.h"
#include "game/game_state/game_progress.h"
#include "game/game_state/music.h"
#include "game/story/staging.h"

namespace sirrel {
namespace {

constexpr float kMusicVolume = 0.5f;

}  // namespace

REGISTER(Cutscene_Level1_Serpent)

void Cutscene_Level1_Serpent::HandleEnable() {
  Listen(chaseSerpent->SerpentStartedChasing, &Cutscene_Level1_Serpent::PlayChaseMusic);
  if (Data_GameProgress::Level1_WatchedSerpentEncounter()) {
    Listen(PlayableCharacter::PlayableCharacterSet, &Cutscene_Level1_Serpent::StartChase);
  } else {
    Listen(interactiveInitiator->StartedTouch, &Cutscene_Level1_Serpent::ActivateCutscene);
    // Listened for on this path alone, since a life that begins in mid-chase has no rig to leave.
    Listen(chaseSerpent->SerpentStartedChasing, &Cutscene_Level1_Serpent::DeactivateCutscene);
  }
}

// Taken before any cut, so it still means the gameplay camera while the rig has the view.
void Cutscene_Level1_Serpent::Started() { _mainCam = Camera::Main()->object; }

void Cutscene_Level1_Serpent::ActivateCutscene() {
  PlayableCharacter_Running::StopMovement();
  OnCutsceneStarted();
}

void Cutscene_Level1_Serpent::StartAnimator() {
  Audio_OSTController::PlayOST(serpentChaseMusic, kMusicVolume);
  // Brings the rig to where the view is now, so that its clip plays from there.
  animatedCutscene->object->SetPosition(_mainCam->Position());
  CutBetween(*_mainCam, *animatedChaseCam);
  rocksBehind->Play();
  batsEffect->Play();
  rumbleSound->Play();
  animatedCutscene->SetTrigger("start_chase");
  Face(*taminoImage->object, false);  // Whichever way he stood, he looks back at the noise.
  taminoImage->SetFlip(true);
}

void Cutscene_Level1_Serpent::DeactivateCutscene() {
  // The reverse of StartAnimator: the main camera takes over the rig's position before the cut, so
  // play goes on where the clip has led.
  _mainCam->SetPosition(animatedCutscene->Position());
  CutBetween(*animatedChaseCam, *_mainCam);
  taminoImage->SetFlip(false);
  OnCutsceneEnded();
}

void Cutscene_Level1_Serpent::StartChase(Object& tamino) {
  interactiveInitiator->SetEnabled(false);
  // Lever and collider both go, so that a touch in mid-chase cannot work the lever again.
  interactiveInitiator->Get<Collider>()->SetEnabled(false);
  tamino.SetPosition(startTaminoPos->Position());
  chaseSerpent->object->SetPosition(Axes{.x = startSerpentPos->Position().x}.Over(chaseSerpent->Position()));
  interactiveInitiator->object->Parent()->SetPosition(startElevatorPos->Position());
  // Comes last, when all three stand at their marks; a chase begun sooner would start from their
  // places in the scene.
  chaseSerpent->InitializeChase();
}

void Cutscene_Level1_Serpent::PlayChaseMusic() const {
  // Unlike other music, it begins afresh after a death.
  Audio_OSTController::playFromDeath = false;
  Audio_OSTController::PlayOST(serpentChaseMusic, kMusicVolume);
  Audio_AmbientsController::PlayAmbient(shepardMusic, 0.3f);
}

}  // namespace sirrel

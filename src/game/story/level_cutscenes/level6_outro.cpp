/*
 * Runs the ending from the trigger to the credits. Entering the trigger closes the level and cuts
 * to a second camera and its animator. The two conversations wait for `AnimationComplete`, and the
 * routine it starts ends in `StartCredits`.
 */
#include "game/story/level_cutscenes/level6_outro.h"

#include "game/characters/locomotion/running.h"
#include "game/game_state/music.h"
#include "game/story/dialog/dialog_presentation.h"
#include "game/story/staging.h"
#include "game/world/contact.h"

namespace sirrel {
namespace {

constexpr const char* kInterlude = "Relighting";

}  // namespace

REGISTER(Cutscene_Level6_Outro)

void Cutscene_Level6_Outro::Lint() { Dialog_Loader::Require("Outro", {0, 1}); }

void Cutscene_Level6_Outro::TriggerEntered(Collider& other) {
  // The character test comes first, so that another collider cannot use up `ReachEnd`, which
  // returns true only once.
  if (!IsCharacter(other) || !ReachEnd()) return;
  Audio_OSTController::PlayOST(outroTrack, 0.4f);
  Audio_AmbientsController::StopAmbient();
  OnCutsceneStarted();
  PlayableCharacter_Running::StopMovement(true);
  CutToTerrace();
  Get<Collider>()->SetEnabled(false);
  other.object->SetActive(false);
}

void Cutscene_Level6_Outro::CutToTerrace() {
  // Sounds, bubbles and whatever wakes in view all go by the main camera.
  CutBetween(*mainCamera, *cutsceneCamera);
  animatedContent->SetActive(true);
  outroAnimator->SetTrigger("start_outro");
}

void Cutscene_Level6_Outro::ShowCharacters() {
  for (const Ref<Object>& figure : {taminoFromBack, papagenoFromBack, childrenFromBack}) figure->SetActive(true);
}

Routine Cutscene_Level6_Outro::_StartCutscene() {
  co_await Dialog_Presentation::Converse("Outro", 0);
  outroAnimator->Play(kInterlude);
  co_await Dialog_Presentation::Converse("Outro", 1);
  co_await Seconds(0.5f);
  StartCredits();
}

void Cutscene_Level6_Outro::StartCredits() {
  // The win is recorded before the credits roll, so it does not depend on their being watched to
  // the end.
  RecordCompletion(CompletionReport::FIRST);
  credits->RollCredits();
}

}  // namespace sirrel

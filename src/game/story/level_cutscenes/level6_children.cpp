/*
 * Turns the statue's stone figures into party members, once. On enabling, a progress flag decides
 * between clearing the figures away and waiting for the third stone. The third stone starts a
 * routine that holds the character still and plays the apparition, the conversation and the
 * disappearance in turn. Only then does it record the outcome and give play back.
 */
#include "game/story/level_cutscenes/level6_children.h"

#include "game/characters/locomotion/running.h"
#include "game/game_state/game_progress.h"
#include "game/story/dialog/dialog_presentation.h"
#include "game/story/staging.h"
#include "game/world/props/children_statue.h"

namespace sirrel {

REGISTER(Cutscene_Level6_Children)

void Cutscene_Level6_Children::Lint() { Dialog_Loader::Require("Statue", {0}); }

void Cutscene_Level6_Children::HandleEnable() {
  if (Data_GameProgress::Level6_FreedSpirits()) {
    // The spirits are already free, so the figures go. Returning before the `Listen` below means
    // that the statue cannot start the scene a second time.
    stoneChildren->SetActive(false);
    object->SetActive(false);
    return;
  }
  SetupCamera();
  Listen(Interactive_ChildrenStatue::ThirdStoneSet, &Cutscene_Level6_Children::StartCutscene);
}

void Cutscene_Level6_Children::SetupCamera() const {
  SetDialogAnchors({{"Main", cameraMainPos},
                    {"Tamino", cameraTaminoPos},
                    {"Papageno", cameraPapagenoPos},
                    {"Spirits", cameraSpiritsPos}});
}

void Cutscene_Level6_Children::StartCutscene() {
  OnCutsceneStarted();
  StartRoutine(_Cutscene());
}

Routine Cutscene_Level6_Children::_Cutscene() {
  PlayableCharacter_Running::StopMovement(true);
  spiritsToButton->object->SetActive(false);
  papagenoToButton->AnimateFromButton();
  // Every apparition raises these, so it hears them only from its own call until it has heard its own.
  childrenAppearAnim->QueenAppear(true);
  Listen(Animation_QueenAppears::QueenAppeared, [this] { childrenAppeared = true; });
  co_await Until([this] { return childrenAppeared; });
  Unsubscribe(Animation_QueenAppears::QueenAppeared);
  Tween(stoneChildren).FadeTo(0, {.seconds = 0.6f, .ease = Ease::LINEAR});
  co_await Seconds(1);

  co_await Dialog_Presentation::Converse("Statue", 0);
  childrenAppearAnim->QueenDisappear(true);
  Listen(Animation_QueenAppears::QueenDisappeared, [this] { childrenDisappeared = true; });
  co_await Until([this] { return childrenDisappeared; });
  Unsubscribe(Animation_QueenAppears::QueenDisappeared);

  // Comes before the steps that hand play back, so the progress flags are set by the time the
  // player can move again.
  JoinParty();
  OnCutsceneEnded();
  childrenPartyTutorial->ShowNewPartyButton();
  ResumeFollowing();
  PlayableCharacter_Running::EnableMovement();
}

void Cutscene_Level6_Children::JoinParty() const {
  Data_GameProgress::SetChildrenDraggableEnabled();
  Data_GameProgress::Level6_SetFreedSpirits();
  Data_GameProgress::Level6_SetStones(3);
  // `_Cutscene` switched this object off at its start, so it has to be active again before it is
  // animated.
  spiritsToButton->object->SetActive(true);
  spiritsToButton->AnimateToButton();
  papagenoToButton->AnimateToButton();
}

}  // namespace sirrel

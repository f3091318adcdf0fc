/*
 * Holds the hero still while the shield tutorial is open, and unlocks the shield as it opens.
 */
#include "game/story/level_cutscenes/level5_shield_tutorial.h"

#include "game/characters/locomotion/running.h"
#include "game/extras/tutorial/hint_panel.h"
#include "game/game_state/game_progress.h"

namespace sirrel {

REGISTER(Cutscene_Level5_ShieldTutorial)

void Cutscene_Level5_ShieldTutorial::HandleEnable() {
  const Ref<TutorialActivator> tutorialActvator = Get<Tutorial_FromActivator>()->tActivator;
  // Opening is heard from this object's own activator, but closing from an event of the whole
  // class.
  Listen(tutorialActvator->ShouldActivateTutorial, &Cutscene_Level5_ShieldTutorial::ActivateCutscene);
  Listen(TutorialActivator::ShouldDeactivateTutorial, [] { DeactivateCutscene(); });
}

void Cutscene_Level5_ShieldTutorial::ActivateCutscene() {
  // The unlocking is recorded at the start, so it does not depend on how the tutorial is closed.
  Data_GameProgress::SetTaminoShieldEnabled();
  shield->object->SetActive(true);
  PlayableCharacter_Running::StopMovement(true);
}

void Cutscene_Level5_ShieldTutorial::DeactivateCutscene() { PlayableCharacter_Running::EnableMovement(); }

}  // namespace sirrel

#include "game/story/level_cutscenes/level6_children.h"

#include "game/game_state/game_progress.h"

namespace sirrel {

REGISTER(Cutscene_Level6_Children)

void Cutscene_Level6_Children::StartCutscene() {
  OnCutsceneStarted();
  Data_GameProgress::SetChildrenDraggableEnabled();
  Data_GameProgress::Level6_SetFreedSpirits();
  Data_GameProgress::Level6_SetStones(3);
  OnCutsceneEnded();
}

}  // namespace sirrel

/*
 * Updates the cutscene flag before raising each event, so listeners read the new state.
 */
#include "game/story/cutscene.h"

namespace sirrel {

void Cutscene::OnCutsceneStarted() {
  cutsceneActive = true;
  CutsceneStarted.Raise();
}

void Cutscene::OnCutsceneEnded() {
  cutsceneActive = false;
  CutsceneEnded.Raise();
}

}  // namespace sirrel

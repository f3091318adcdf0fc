/*
 * Tells whether a cutscene or dialog is active, and finds the first button within reach whose
 * object has "Skip" in its name, or null.
 */
#include "playtest/story.h"

#include "engine/core/strings.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "game/story/cutscene.h"
#include "game/story/dialog/dialog_presentation.h"

namespace sirrel {

bool StoryHasControl() { return Cutscene::cutsceneActive || Dialog_Presentation::dialogActive; }

Ref<Button> SkipButton() {
  for (const Ref<Button>& button : FindComponents<Button>()) {
    if (Contains(button->object->name, "Skip") && button->IsWithinReach()) return button;
  }
  return nullptr;
}

}  // namespace sirrel

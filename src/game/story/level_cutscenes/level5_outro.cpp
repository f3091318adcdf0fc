#include "game/story/level_cutscenes/level5_outro.h"

#include "game/world/contact.h"

namespace sirrel {

REGISTER(Cutscene_Level5_Outro)

void Cutscene_Level5_Outro::TriggerEntered(Collider& other) {
  // Once: a second step into the trigger before the menu has loaded would report the level completed twice.
  if (IsCharacter(other) && ReachEnd()) LoadNextLevel(CompletionReport::LAST);
}

}  // namespace sirrel

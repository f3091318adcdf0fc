#include "game/story/level_cutscenes/level5_outro.h"

#include "game/world/contact.h"

namespace sirrel {

REGISTER(Cutscene_Level5_Outro)

void Cutscene_Level5_Outro::TriggerEntered(Collider& other) {
  if (IsCharacter(other) && ReachEnd()) LoadNextLevel(CompletionReport::LAST);
}

}  // namespace sirrel

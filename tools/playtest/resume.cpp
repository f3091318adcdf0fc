#include "engine/scene/scenes.h"
#include "game/game_state/game_progress.h"
#include "game/game_state/player_data_object.h"
#include "playtest/bot/journey.h"
#include "playtest/commands.h"
#include "playtest/levels.h"

namespace sirrel {

void Resume(Driver& driver) {
  Bot bot(driver);
  LaunchGame(bot);
  int highestUnlocked = kLevelCount;
  while (highestUnlocked > 1 && !Data_GameProgress::GetIsLevelUnlocked(highestUnlocked)) --highestUnlocked;
  const bool inLevel = IsLevelScene(Scenes::ActiveIndex());
  // Not where the character stands: a chase or a fight that has begun moves it on from its torch.
  const Vec3 at = PlayerDataObject::playerData->StartingPosition();
  driver.Note("highest_unlocked", std::to_string(highestUnlocked));
  driver.Note("level", std::to_string(inLevel ? LevelOfScene(Scenes::ActiveIndex()) : 0));
  driver.Note("at", "[" + std::to_string(at.x) + "," + std::to_string(at.y) + "]");
}

}  // namespace sirrel

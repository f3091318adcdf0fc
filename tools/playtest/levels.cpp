/*
 * Writes a save that begins a level at a chosen place, with its intro marked as watched.
 */
#include "playtest/levels.h"

#include "game/game_state/game_progress.h"
#include "game/game_state/player_data_object.h"

namespace sirrel {

void SaveRestartAt(int scene, Vec2 place) {
  using Progress = Data_GameProgress;
  constexpr void (*kWatchIntro[])() = {Progress::Level1_SetWatchedIntro, Progress::Level2_SetWatchedIntro,
                                       Progress::Level3_SetWatchedIntro, Progress::Level4_SetWatchedQueenIntro,
                                       Progress::Level5_SetWatchedIntro, Progress::Level6_SetWatchedIntro};
  // The table counts from 0, so scene 3, which is level 1, takes the first entry. Only scenes 3 to
  // 8 have one.
  kWatchIntro[LevelOfScene(scene) - 1]();
  PlayerDataObject::UpdateStartingPosition({place, 0});
  PlayerDataObject::UpdateAndSave();
}

}  // namespace sirrel

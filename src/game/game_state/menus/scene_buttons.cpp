/*
 * Leads from one scene to another at a touch. Starting a level first wipes what its last run left,
 * then sets the flags for analytics and music, and loads the scene a second later.
 */
#include "game/game_state/menus/scene_buttons.h"

#include "engine/core/build_kind.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "game/extras/analytics.h"
#include "game/game_state/checkpoint_system.h"
#include "game/game_state/game_progress.h"
#include "game/game_state/menus/level_selection.h"
#include "game/game_state/music.h"
#include "game/game_state/player_data_object.h"
#include "game/game_state/scene_flow/loader.h"

namespace sirrel {
namespace {

void ResetLevel(int level) {
  using Progress = Data_GameProgress;
  // Indexed by level - 1, so the order must follow the level numbers.
  constexpr void (*kResets[])() = {Progress::DeleteLevel1Progress, Progress::DeleteLevel2Progress,
                                   Progress::DeleteLevel3Progress, Progress::DeleteLevel4Progress,
                                   Progress::DeleteLevel5Progress, Progress::DeleteLevel6Progress};
  // selectedLevel is -1 until the menu has set it, and that must not reach the array.
  if (level < 1 || level > Progress::kLevelCount) throw Fault("no level is selected");
  PlayerDataObject::DeleteData();
  CheckpointSystem::DeleteData();
  kResets[level - 1]();
  if (level != 6) return;

  // The temple is entered with all that the desert taught.
  Progress::SetTaminoShieldEnabled();
  Progress::SetPapagenoDraggableEnabled();
  // The new start is set after DeleteData, so that it is not deleted with the old run.
  PlayerDataObject::UpdateStartingPosition({-13.3f, -10.65266f, 0});
  PlayerDataObject::UpdateAndSave();
}

}  // namespace

REGISTER(Button_LoadLevel)
REGISTER(Button_TapToPlay)
REGISTER(Button_ToTemp)

void Button_LoadLevel::OnTouched() {
  // Touches during the second before loading would otherwise reset the level and load it again.
  if (std::exchange(alreadyPressed, true)) return;
  Button_Brick::OnTouched();
  const int level = LevelDescriptionController::selectedLevel;
  ResetLevel(level);
  LevelProgressionAnalytics::updateLevelAnalytics = true;
  Audio_OSTController::playFromDeath = false;
  // The level is passed by value, so a new selection during the wait does not change which scene
  // loads.
  StartRoutine(_WaitToLoad(level));
}

Routine Button_LoadLevel::_WaitToLoad(int level) {
  co_await Seconds(1);
  Loader::LoadNewScene(Scenes::IndexOf("Scenes/Levels/" + Data_GameProgress::SceneNameOf(level)));
}

void Button_TapToPlay::FrameStep() {
  if (Input::PointerPressed()) Loader::LoadNewScene(Loader::kMenuIndex);
}

// A player's build offers no way into the development playground.
void Button_ToTemp::Enabled() { object->SetActive(IsDevelopmentBuild()); }
void Button_ToTemp::OnTouched() { Loader::LoadNewScene(Loader::kPlaygroundIndex); }

}  // namespace sirrel

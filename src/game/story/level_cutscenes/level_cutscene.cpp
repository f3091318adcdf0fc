/*
 * Does the work that the level cutscenes share, from opening and saving a level to recording its
 * win and running a skip. A table of progress functions, indexed by level, lets the same methods
 * serve each level. Flags on the instance let the end, the completion and the conclusion each
 * happen once, whichever path gets there first. A skip passes from `OfferSkip` through
 * `SkipCutscene` into a timed routine, and meets the normal ending in `ConcludeOnce`.
 */
#include "game/story/level_cutscenes/level_cutscene.h"

#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "game/extras/analytics.h"
#include "game/game_state/game_progress.h"
#include "game/game_state/hud/health_bar.h"
#include "game/game_state/player_data_object.h"
#include "game/game_state/scene_flow/loader.h"
#include "game/game_state/stardust_data.h"
#include "game/story/dialog/dialog_presentation.h"
#include "game/world/checkpoint_torch.h"

namespace sirrel {
namespace {

using Progress = Data_GameProgress;

struct LevelFlags {
  bool (*watchedIntro)();
  void (*setWatchedIntro)();
  void (*setWatchedOutro)();
};

// The rows must stay in level order, since `level - 1` is the index: level 6 reads row 5. Level 4
// has its queen intro in the place of the plain intro.
constexpr LevelFlags kFlags[Progress::kLevelCount] = {
    {Progress::Level1_WatchedIntro, Progress::Level1_SetWatchedIntro, Progress::Level1_SetWatchedOutro},
    {Progress::Level2_WatchedIntro, Progress::Level2_SetWatchedIntro, Progress::Level2_SetWatchedOutro},
    {Progress::Level3_WatchedIntro, Progress::Level3_SetWatchedIntro, Progress::Level3_SetWatchedOutro},
    {Progress::Level4_WatchedQueenIntro, Progress::Level4_SetWatchedQueenIntro, Progress::Level4_SetWatchedOutro},
    {Progress::Level5_WatchedIntro, Progress::Level5_SetWatchedIntro, Progress::Level5_SetWatchedOutro},
    {Progress::Level6_WatchedIntro, Progress::Level6_SetWatchedIntro, Progress::Level6_SetWatchedOutro},
};
constexpr float kFullHealth = 3;

std::string LevelName(int level) { return "Level" + std::to_string(level); }

}  // namespace

bool LevelCutscene::OpenLevel() const {
  const bool firstTime = !kFlags[level - 1].watchedIntro();
  Progress::Set_Gameplay_LevelSessionActive();
  PlayerDataObject::UpdateLoadingLevelIndex(Scenes::IndexOf(Progress::SceneNameOf(level)));
  if (firstTime) {
    Checkpoint_Torch::checkpointsLit = 0;
    PlayerDataObject::UpdateHP(kFullHealth);
  }
  // Saves after the reset above, so that a first start is stored with full health.
  PlayerDataObject::UpdateAndSave();
  return firstTime;
}

void LevelCutscene::SaveStart(Vec3 position) {
  PlayerDataObject::UpdateStartingPosition(position);
  PlayerDataObject::UpdateAndSave();
}

void LevelCutscene::MarkIntroWatched() const { kFlags[level - 1].setWatchedIntro(); }
void LevelCutscene::ReportStart() const { GameAnalyticsController::StartedLevel(LevelName(level)); }

bool LevelCutscene::ReachEnd() {
  // `std::exchange` sets the flag and hands back its old value, so the first call goes on and
  // later ones stop here.
  if (std::exchange(endReached, true)) return false;
  // The character can no longer dodge, and a death now would reload the level before its win is recorded.
  UI_HealthBar::invincible = true;
  Data_StardustData::AddCollectedStardust();
  CoinAmountAnalytics::CheckCoinAmount();
  return true;
}

void LevelCutscene::RecordCompletion(CompletionReport report) {
  if (std::exchange(completed, true)) return;
  // Adds the stardust before `send` reads the level's number for the report. It does nothing if
  // the outro has called it already.
  ReachEnd();
  const auto send = [this] {
    GameAnalyticsController::CompletedLevel(LevelName(level),
                                            Progress::GetStardustNumber(Progress::SceneNameOf(level)));
  };
  if (report == CompletionReport::FIRST) send();
  kFlags[level - 1].setWatchedOutro();
  if (level < Progress::kLevelCount) Progress::SetLevelUnlocked(level + 1);
  if (report == CompletionReport::LAST) send();
}

void LevelCutscene::LoadNextLevel(CompletionReport report) {
  RecordCompletion(report);
  Loader::LoadNewScene(Loader::kMenuIndex);
}

void LevelCutscene::EnableSkip() { Dialog_Presentation::EnableSkipping(); }
void LevelCutscene::DisableSkip() { Dialog_Presentation::DisableSkipping(); }

void LevelCutscene::OfferSkip(SkipTimes times) {
  // A repeated offer is dropped whole: the first one's times stay, and the press is not subscribed
  // to twice.
  if (concluded || skipping || std::exchange(skipOffered, true)) return;
  skipTimes = times;
  Subscribe(Cutscene_SkipCanvas::SkipPressed, &LevelCutscene::SkipCutscene);
  if (!skipGroup) skipGroup = FindComponent<Cutscene_SkipCanvas>();
  skipGroup->EnableSkipper();
}

void LevelCutscene::WithdrawSkip() {
  // `ConcludeOnce` also comes here when no skip was ever offered. `skipGroup` may be null then, so
  // it is used only after an offer.
  if (std::exchange(skipOffered, false)) skipGroup->DisableSkipper();
}

void LevelCutscene::Direct(Routine routine) {
  if (!skipping) script = StartRoutine(std::move(routine));
}

void LevelCutscene::SkipCutscene() {
  if (!skipOffered) return;
  WithdrawSkip();
  // Set before `Skipping` runs, so that `WasSkipped` is already true there and a script passed to
  // `Direct` from now on is not started.
  skipping = true;
  script.Kill();
  Skipping();
  // `Conclude` may deactivate this object while the screen has still to be cleared, hence a
  // lasting routine.
  StartLastingRoutine(_SkipDialogAtOnce(skipTimes));
}

Routine LevelCutscene::_SkipDialogAtOnce(SkipTimes times) {
  const bool inTheDark = times.conclude > 0;
  if (inTheDark) Loader::GoToBlack();
  // A clip that is still playing may start another conversation before the cutscene concludes.
  co_await Until([conclusion = Time::Now() + times.conclude] {
    Dialog_Presentation::SkipDialog();
    return Time::HasReached(conclusion);
  });
  if (!inTheDark) co_return ConcludeOnce(true);
  // With conclude 1 and clear 1, the screen starts to clear and the cutscene concludes in the same
  // step. With 1 and 2.5, it concludes after one second and stays black for another 1.5.
  if (times.clear <= times.conclude) {
    Loader::GoFromBlack();
    co_return ConcludeOnce(true);
  }
  ConcludeOnce(true);
  co_await Seconds(times.clear - times.conclude);
  Loader::GoFromBlack();
}

void LevelCutscene::ConcludeOnce(bool skipped) {
  // `Finish` may arrive while a skip is still waiting to conclude. The first to get here decides,
  // and `Conclude` sees its argument.
  if (std::exchange(concluded, true)) return;
  WithdrawSkip();
  // A skip may cut a script short after it has called `DisableSkip`, so each ending lets taps move
  // conversations on again.
  EnableSkip();
  Conclude(skipped);
}

}  // namespace sirrel

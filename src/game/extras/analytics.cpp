/*
 * Reports deaths, quits, level progress and coins over two channels: the Analytics service, and
 * the EventTracker on a behaviour's own object. Deaths go to both, each with its own wording of
 * the place. That place is worked out at the moment of sending, from the active scene's name and
 * the count of lit torches.
 */
#include "game/extras/analytics.h"

#include "engine/core/strings.h"
#include "engine/runtime/application.h"
#include "engine/scene/scenes.h"
#include "engine/services/analytics.h"
#include "engine/services/event_tracker.h"
#include "game/characters/playable_character.h"
#include "game/game_state/game_progress.h"
#include "game/world/checkpoint_torch.h"

namespace sirrel {
namespace {

// The two channels spell a level differently.
constexpr const char* kServiceWord = "Level";
constexpr const char* kEventWord = "Level ";

/// `word` and the active level's number; empty outside the levels.
std::string CurrentLevel(const char* word) {
  // Searches within the scene's name, so text around "Level3" does no harm. The lowest match wins,
  // which relies on single-digit levels: "Level10" also contains "Level1".
  for (int level = 1; level <= Data_GameProgress::kLevelCount; ++level) {
    if (Contains(Scenes::ActiveName(), "Level" + std::to_string(level))) return word + std::to_string(level);
  }
  return "";
}

std::string TorchesLit() { return std::to_string(*Checkpoint_Torch::checkpointsLit); }
// In level 3 with two torches lit this gives "Level 3 - Checkpoint 2"; outside the levels the part
// before the dash is empty.
std::string CurrentPlace() { return CurrentLevel(kEventWord) + " - Checkpoint " + TorchesLit(); }

}  // namespace

REGISTER(GameAnalyticsController)
REGISTER(PlayerDeathAnalytics)
REGISTER(PlayerQuitAnalytics)
REGISTER(LevelProgressionAnalytics)

void GameAnalyticsController::Woken() { Analytics::Initialise(); }

void GameAnalyticsController::StartedLevel(std::string_view level) {
  Analytics::Progression(Analytics::Progress::START, level);
}

void GameAnalyticsController::CompletedLevel(std::string_view level, int coinCount) {
  Analytics::Progression(Analytics::Progress::COMPLETE, level, coinCount);
}

void GameAnalyticsController::PlayerDeath() {
  // The same place reads "Level3:diedAt:checkpoint2" here, with no space in the level.
  Analytics::Design(CurrentLevel(kServiceWord) + ":diedAt:checkpoint" + TorchesLit());
}

void GameAnalyticsController::PlayerQuit() {
  Analytics::Design(CurrentLevel(kServiceWord) + ":quitAt:checkpoint" + TorchesLit());
}

void CoinAmountAnalytics::CheckCoinAmount() {
  const int coins = Data_GameProgress::GetStardustNumber(Scenes::ActiveName());
  Analytics::Custom(CurrentLevel(kEventWord) + " - Coins", {{"coins", coins}});
}

void PlayerDeathAnalytics::Enabled() {
  Listen(PlayableCharacter::PlayableCharacterDeath, &PlayerDeathAnalytics::UpdatePlaceOfDeath);
}

void PlayerDeathAnalytics::UpdatePlaceOfDeath() {
  GameAnalyticsController::PlayerDeath();
  const Ref<EventTracker> tracker = Get<EventTracker>();
  // Set before Fire, so that the event goes out with the place of this death.
  tracker->payloadName = CurrentPlace();
  tracker->Fire();
}

void PlayerQuitAnalytics::Enabled() {
  Listen(Application::Quitting, [] {
    GameAnalyticsController::PlayerQuit();
    Analytics::Custom("Quit at " + CurrentPlace());
  });
}

void LevelProgressionAnalytics::Woken() {
  // Reading the flag also clears it, so later wakes send nothing until it is set again.
  if (std::exchange(*updateLevelAnalytics, false)) Get<EventTracker>()->Fire();
}

}  // namespace sirrel

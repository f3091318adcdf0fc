/*
 * Lets the analytics senders run in a bare scene and reads back what they wrote to
 * analytics.jsonl. A test plays the senders, causes the events they report and ends with QuitRun,
 * whose own events come last. The order of the lines is part of the check.
 */
#include <gmock/gmock.h>

#include "engine/core/strings.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/json.h"
#include "game/characters/playable_character.h"
#include "game/extras/analytics.h"
#include "game/game_state/game_progress.h"
#include "game/world/checkpoint_torch.h"
#include "support/data_files.h"
#include "support/scene_test.h"

namespace sirrel {
namespace {

using testing::ElementsAre;

class AnalyticsSendersTest : public SceneTest {
 protected:
  static constexpr const char* kSenders = R"(
- {GameAnalyticsController: {}, PlayerQuitAnalytics: {}}
- {EventTracker: {kind: death}, PlayerDeathAnalytics: {}}
- {EventTracker: {kind: flow}, LevelProgressionAnalytics: {}})";

  /// Each event as its type, its name and whatever else it carries.
  static std::vector<std::string> Sent() {
    std::vector<std::string> events;
    const std::string file = DataFile("analytics.jsonl");
    for (const std::string_view line : Split(file, "\n")) {
      const Json event = Json::Parse(line);
      std::string text = event["type"].Text() + "|" + event["name"].Text();
      // Absent fields add nothing, not even a separator: a completed level gives
      // "progression|Level3|complete|12", a quit just its type and name.
      if (!event["status"].IsEmpty()) text += "|" + event["status"].Text();
      for (const Json& number : {event["score"], event["parameters"]["coins"]}) {
        if (!number.IsEmpty()) text += "|" + std::to_string(number.Int());
      }
      events.push_back(text);
    }
    return events;
  }
};

TEST_F(AnalyticsSendersTest, TellOfALevelFromStartToQuit) {
  LevelProgressionAnalytics::updateLevelAnalytics = true;
  Play(kSenders, 5);
  GameAnalyticsController::StartedLevel("Level3");
  PlayableCharacter::PlayableCharacterDeath.Raise();
  // Played again as after a death. The flow event is expected once all the same, so a second start
  // of the level must not repeat it.
  Play(kSenders, 5);
  // Set after the death, which therefore reports checkpoint 0 while the quit reports 2.
  Checkpoint_Torch::checkpointsLit = 2;
  Data_GameProgress::SetStardustNumber(12, "Scene_Level3");
  CoinAmountAnalytics::CheckCoinAmount();
  GameAnalyticsController::CompletedLevel("Level3", 12);
  QuitRun();
  EXPECT_THAT(Sent(),
              ElementsAre("flow|Scene_Level3", "progression|Level3|start", "design|Level3:diedAt:checkpoint0",
                          "death|Level 3 - Checkpoint 0", "custom|Level 3 - Coins|12", "progression|Level3|complete|12",
                          "design|Level3:quitAt:checkpoint2", "custom|Quit at Level 3 - Checkpoint 2"));
}

TEST_F(AnalyticsSendersTest, LeaveTheLevelOutWhereThereIsNone) {
  Play(kSenders);
  QuitRun();
  // The level's name is empty here, hence the colon right after the bar and the two spaces in a
  // row.
  EXPECT_THAT(Sent(), ElementsAre("design|:quitAt:checkpoint0", "custom|Quit at  - Checkpoint 0"));
}

}  // namespace
}  // namespace sirrel

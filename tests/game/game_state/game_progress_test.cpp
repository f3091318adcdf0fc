/*
 * Plays scenes that hold just the progress component and calls its static functions directly.
 * Stored progress and the list of deferred functions outlive a scene, so the order of the Play
 * calls is part of what the tests check. The torch's signal is raised by hand.
 */
#include "game/game_state/game_progress.h"

#include <gmock/gmock.h>

#include "engine/storage/preferences.h"
#include "game/world/checkpoint_torch.h"
#include "support/scene_test.h"

namespace sirrel {
namespace {

using testing::ElementsAre;
using Progress = Data_GameProgress;
using GameProgressTest = SceneTest;

TEST_F(GameProgressTest, ListsTheUnlockedLevelsBeforeAnyWipe) {
  std::vector<int> levels;
  // Subscribed before Play, because the list is announced while the scene starts.
  ear.Subscribe(Progress::CheckedUnlockedLevels, [&](const std::vector<int>& list) { levels = list; });
  Progress::SetLevelUnlocked(2);
  Preferences::Set("UnlockedLevel3", 2);  // Only 1 counts as set.
  Preferences::Set("UnlockedLevel4", 1);
  Play("- Data_GameProgress: {deleteData: true}");
  // Level 1 counts as unlocked without being stored. The wipe shows first in the next scene's
  // list, which holds level 1 alone.
  EXPECT_THAT(levels, ElementsAre(1, 2, 4));
  Play("- Data_GameProgress: {}");
  EXPECT_THAT(levels, ElementsAre(1));
  Play("- Data_GameProgress: {allLevelsUnlocked: true}");
  EXPECT_THAT(levels, ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(GameProgressTest, DeferredWritesRunInTurnAtATorchUnlessTheirOwnersSceneHasEnded) {
  std::string ran;
  const auto free = [&] { ran += "free "; };
  Play("- Data_GameProgress: {}");
  Progress::functionsToCallOnCheckpoint->push_back(free);
  Progress::CallOnCheckpoint(*The<Progress>(), [&] { ran += "stale "; });
  // Ends the scene that owned the stale function. The one pushed without an owner stays in the
  // list.
  Play("- Data_GameProgress: {}");
  Progress::CallOnCheckpoint(*The<Progress>(), [&] { ran += "owned "; });
  Progress::functionsToCallOnCheckpoint->push_back(free);
  EXPECT_EQ(ran, "");
  Checkpoint_Torch::CheckpointLitStatic.Raise();
  // The first signal empties the list, so the second runs nothing.
  Checkpoint_Torch::CheckpointLitStatic.Raise();
  EXPECT_EQ(ran, "free owned free ");
  EXPECT_TRUE(Progress::functionsToCallOnCheckpoint->empty());
}

TEST_F(GameProgressTest, AFreshStartForgetsItsOwnLevelButNoUnlockOrStardust) {
  using P = Progress;
  const struct {
    void (*reset)();
    void (*watch)();
    bool (*watched)();
    bool keepsShield;
  } levels[] = {
      {P::DeleteLevel1Progress, P::Level1_SetWatchedIntro, P::Level1_WatchedIntro, false},
      {P::DeleteLevel2Progress, P::Level2_SetWatchedIntro, P::Level2_WatchedIntro, false},
      {P::DeleteLevel3Progress, P::Level3_SetWatchedIntro, P::Level3_WatchedIntro, false},
      {P::DeleteLevel4Progress, P::Level4_SetWatchedQueenIntro, P::Level4_WatchedQueenIntro, true},
      {P::DeleteLevel5Progress, P::Level5_SetWatchedIntro, P::Level5_WatchedIntro, false},
      {P::DeleteLevel6Progress, P::Level6_SetWatchedIntro, P::Level6_WatchedIntro, true},
  };
  P::SetLevelUnlocked(3);
  P::SetStardustNumber(12, "Scene_Level1");
  P::SetStardustNumber(5, "Scene_Level6");
  P::Level3_SetLightningDrainerTurnedOff(3);
  for (const auto& level : levels) {
    // Sets the whole table again, since the round before has cleared one level's flag.
    for (const auto& each : levels) each.watch();
    P::SetTaminoShieldEnabled();
    level.reset();
    // Compares addresses: the row just reset is the one row expected to be unwatched.
    for (const auto& each : levels) EXPECT_EQ(each.watched(), &each != &level);
    EXPECT_EQ(P::TaminoShieldEnabled(), level.keepsShield);
  }
  // Cleared by the level 3 round, while the stardust total stays 12 + 5 = 17.
  EXPECT_FALSE(P::Level3_LightningDrainerTurnedOff(3));
  EXPECT_TRUE(P::GetIsLevelUnlocked(3));
  EXPECT_EQ(P::GetTotalCollectedStardustNumber(), 17);
}

}  // namespace
}  // namespace sirrel

/*
 * Runs past checkpoint torches and checks that they light, save and say truthfully whether the
 * save worked. Progress is followed through a death, which replaces the character in the same run,
 * and through a relaunch, which has to restore it from what was saved. Two further tests make
 * saving fail, wholly or in one file, and expect the torch to burn all the same.
 */
#include <filesystem>

#include "engine/ui/text.h"
#include "game/game_state/checkpoint_system.h"
#include "game/game_state/game_progress.h"
#include "game/game_state/hud/health_bar.h"
#include "game/game_state/hud/notification.h"
#include "game/world/checkpoint_torch.h"
#include "support/data_files.h"
#include "support/mechanism_test.h"

namespace sirrel {
namespace {

constexpr int kLevel1 = 3;
const std::string kTorches = R"(
- {use: world/torch, name: Near, at: [6.1, 1.9]}
- {use: world/torch, name: Far, at: [20, 1.9]}
)";

class TorchTest : public MechanismSchemesTest {
 protected:
  static bool Burns(std::string_view torch) { return Named(torch)->Find("Flame")->IsActive(); }
  static std::string Notice() { return The<UI_Notification>()->GetInChildren<Text>(Search::ALL)->text; }
};

TEST_P(TorchTest, IsLitOnceAndIsWhereADeathOrANewRunResumes) {
  Enter("tamino", kTorches, kLevel1);
  Data_GameProgress::Level1_SetWatchedIntro();
  int lightings = 0;
  Count(Checkpoint_Torch::CheckpointLitStatic, lightings);
  EXPECT_FALSE(Burns("Near"));
  // He passes the near torch twice, out to 9 and back to 2, and it may be lit only once.
  ASSERT_TRUE(RunTo(9));
  EXPECT_EQ(Notice(), "game saved");
  ASSERT_TRUE(RunTo(2));
  EXPECT_TRUE(Burns("Near"));

  const Ref<PlayableCharacter> first = Hero();
  UI_HealthBar::InstantDeath();
  // The reference turns empty when the dead character is destroyed, which marks the moment from
  // which a new one can be expected.
  ASSERT_TRUE(PassUntil([&] { return !first; }));
  Pass(2);
  EXPECT_LT(Distance(Soles(), {6.1f, 0}), 0.05f);
  EXPECT_TRUE(Burns("Near"));
  // Coming back to life at the torch must not light it a second time.
  EXPECT_EQ(lightings, 1);
  EXPECT_EQ(*Checkpoint_Torch::checkpointsLit, 1);

  Relaunch();
  Enter("tamino", kTorches, kLevel1);
  EXPECT_LT(Distance(Soles(), {6.1f, 0}), 0.05f);
  EXPECT_TRUE(Burns("Near"));
  EXPECT_FALSE(Burns("Far"));
  EXPECT_EQ(CheckpointSystem::activatedCheckpoints->size(), 1);
}

TEST_P(TorchTest, SaysSoWhenTheSaveFails) {
  Enter("tamino", kTorches, kLevel1);
  bool arrived = false;
  {
    // The full disk lasts for this block only. The result is kept and checked after it, when
    // saving works again.
    const FullDisk full;
    arrived = RunTo(7);
  }
  ASSERT_TRUE(arrived);
  EXPECT_TRUE(Burns("Near"));
  EXPECT_EQ(Notice(), "could not save");
}

TEST_P(TorchTest, DoesNotClaimToHaveSavedWhenOnlyTheStardustWasRefused) {
  Enter("tamino", kTorches, kLevel1);
  const std::string file = DataPath("Scene_Level1stardust.save");
  std::filesystem::remove(file);
  // A directory in the place of the file makes writing the stardust fail while the other saves can
  // succeed. The old file has to be removed first, or the directory could not be made.
  std::filesystem::create_directory(file);
  // The comma steers anew at every poll and then gives the torch's state as the condition, so he
  // runs until it burns.
  ASSERT_TRUE(PassUntil([&] { return hands.Steer(1), Burns("Near"); }));
  EXPECT_EQ(Notice(), "could not save");
}

INSTANTIATE_TEST_SUITE_P(EitherScheme, TorchTest, testing::Values(0, 1));

}  // namespace
}  // namespace sirrel

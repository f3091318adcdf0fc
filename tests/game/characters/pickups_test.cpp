/*
 * Walks Tamino through small worlds of pickups and checks what he takes, what the counter shows
 * and what outlasts a relaunch. A test that calls Relaunch and then Enter with the same world
 * tells stored progress from progress that is lost with the run.
 */
#include "engine/graphics/sprite.h"
#include "engine/ui/text.h"
#include "game/characters/pickups/stardust.h"
#include "game/game_state/game_progress.h"
#include "game/game_state/hud/health_bar.h"
#include "support/character_test.h"

namespace sirrel {
namespace {

using Pickups = CharacterTest;

constexpr int kLevel1 = 3;

TEST_F(Pickups, ABerryWaitsUntilItIsNeeded) {
  Enter("tamino", kMeadow + "- {use: pickups/berry, at: [3, 1]}\n");
  Steer(1, 0, 1);
  ASSERT_TRUE(Named("Berry"));
  UI_HealthBar::TakeDamage(1);
  // The first walk crossed the berry at full health and left it lying; this one, with a point
  // lost, takes it.
  Steer(-1, 0, 1);
  EXPECT_EQ(*UI_HealthBar::currentHP, 3);
  EXPECT_TRUE(PassUntil([] { return !Named("Berry"); }));
}

TEST_F(Pickups, StardustCountsOnceAndOnlyWhatATorchHasStoredLasts) {
  const std::string world = kMeadow + R"(
- {use: pickups/stardust, at: [3, 6], with: {id: 1, floats: false}, name: Stored}
- {use: world/torch, at: [6, 1.9]}
- {use: pickups/stardust, at: [9, 1], with: {id: 2}, name: Lost}
)";
  Enter("tamino", world, kLevel1);
  Steer(1, 0, 2);
  EXPECT_EQ(Hero()->stardustCount, 2);
  EXPECT_EQ(The<Text>("StardustCounter")->text, "2");

  Relaunch();
  Enter("tamino", world, kLevel1);
  EXPECT_EQ(Data_GameProgress::GetStardustNumber("Scene_Level1"), 1);
  EXPECT_EQ(The<Sprite>("Stored")->color.a, 0.5f);
  EXPECT_EQ(The<Sprite>("Lost")->color.a, 1);
  Steer(1, 0, 2);
  // The count starts at the 1 in store; Stored adds nothing a second time and Lost adds one, so 1
  // + 1 = 2.
  EXPECT_EQ(Hero()->stardustCount, 2);
}

TEST_F(Pickups, TheCounterShowsEachNewCountInItsTurn) {
  Enter("tamino", kMeadow);
  const auto shown = [] { return The<Text>("StardustCounter")->text; };
  Hero()->AddStardust(1);
  Pass(0.2f);
  Hero()->AddStardust(1);
  Pass(0.1f);
  // Counts queue up: the first shows between 0.3 and 0.5 s, and the second, added at 0.2 s, waits
  // until after it.
  EXPECT_EQ(shown(), "0");
  Pass(0.2f);
  EXPECT_EQ(shown(), "1");
  Pass(0.2f);
  EXPECT_EQ(shown(), "2");
}

TEST_F(Pickups, AStoneIsRememberedAtOnce) {
  const std::string world = kMeadow + "- {use: pickups/stone, at: [3, 1], with: {id: 2}, name: Second}\n" +
                            "- {use: pickups/stone, at: [-9, 1], with: {id: 3}, name: Third}\n";
  Enter("tamino", world);
  Steer(1, 0, 1);
  Relaunch();
  Enter("tamino", world);
  EXPECT_FALSE(Named("Second")->IsActive());
  EXPECT_TRUE(Named("Third")->IsActive());
}

}  // namespace
}  // namespace sirrel

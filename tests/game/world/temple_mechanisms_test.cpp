/*
 * Times and provokes the temple's crushers, fire masks, plate lift and pushers. Most tests wait
 * for a change of state and then measure how long the next one takes or where things have got to.
 * A crusher's direction is read as -1 while it falls, 1 while it rises and 0 while it rests. Times
 * are compared with a tolerance, since changes are seen only from tick to tick.
 */
#include <gmock/gmock.h>

#include "engine/physics/body.h"
#include "game/enemies/enemy.h"
#include "game/game_state/hud/health_bar.h"
#include "game/world/mechanisms/pusher.h"
#include "game/world/mechanisms/spike_mechanism.h"
#include "support/mechanism_test.h"

namespace sirrel {
namespace {

using testing::FloatNear;
using testing::Pointwise;

using TempleMechanismsTest = MechanismTest;

TEST_F(TempleMechanismsTest, ALoneCrusherRestsFallsRestsAndRisesAtAThirdOfThePace) {
  Enter("tamino", kMeadow + "- {use: temple/crusher, at: [9, 0], with: {alone: true, interval: 4}}\n");
  const Ref<SpikeMechanism> crusher = The<SpikeMechanism>();
  // Measuring starts at the beginning of a fall, so that the first phase is a whole one.
  ASSERT_TRUE(PassUntil([&] { return crusher->direction == -1; }));
  std::vector<float> phases;
  for (const int next : {0, 1, 0, -1}) {
    const double began = Time::Now();
    ASSERT_TRUE(PassUntil([&] { return crusher->direction == next; }));
    phases.push_back(static_cast<float>(Time::Now() - began));
  }
  // In order: the fall of 0.42 seconds, a rest of 1 at the bottom, the rise of 3 x 0.42 = 1.26,
  // and the rest of 4 at the top, which is the interval given.
  EXPECT_THAT(phases, Pointwise(FloatNear(0.05f), {0.42f, 1.0f, 1.26f, 4.0f}));
}

TEST_F(TempleMechanismsTest, ACrusherKillsAndGoesBackUpAtOnce) {
  Enter("tamino", kMeadow + "- {use: temple/crusher, with: {alone: true, interval: 4}}\n");
  ASSERT_TRUE(PassUntil([] { return *UI_HealthBar::currentHP <= 0; }));
  // After a kill there is no rest of a second at the bottom: the block is already rising when his
  // health is seen to be gone.
  EXPECT_EQ(The<SpikeMechanism>()->direction, 1);
  EXPECT_GT(HeightOf("Block"), 0.5f);
}

TEST_F(TempleMechanismsTest, ARowFallsInTurnOnlyWhileTheCharacterIsNear) {
  Enter("tamino", kMeadow + R"(
- use: temple/crusher_row
  at: [20, 0]
  with: {size: [34, 10], crushers: [{use: temple/crusher}, {use: temple/crusher, at: [4, 0]}, {use: temple/crusher, at: [8, 0]}]}
)");
  const std::vector<Ref<SpikeMechanism>> row = FindComponents<SpikeMechanism>();
  const auto resting = [&] { return std::ranges::all_of(row, [](const auto& each) { return each->direction == 0; }); };
  ASSERT_TRUE(resting());
  hands.Steer(1);
  // The wait ends as the first crusher starts to fall, and he stops there, inside the area that
  // keeps the row going.
  ASSERT_TRUE(PassUntil([&] { return !resting(); }));
  hands.Steer(0);

  const double began = Time::Now();
  std::vector<float> falls;
  // The first crusher has just begun, so the list goes on with the second. Neighbours follow half
  // a second apart and the round starts again after 2 seconds: 0.5, 1.0, 2.0, 2.5.
  for (const int next : {1, 2, 0, 1}) {
    ASSERT_TRUE(PassUntil([&] { return row[next]->direction == -1; }));
    falls.push_back(static_cast<float>(Time::Now() - began));
  }
  EXPECT_THAT(falls, Pointwise(FloatNear(0.05f), {0.5f, 1.0f, 2.0f, 2.5f}));

  ASSERT_TRUE(RunTo(0));
  // Crushers already on their way may finish first. The 4 seconds after that would hold two full
  // rounds if the row were still running.
  Pass(2);
  EXPECT_FALSE(PassUntil([&] { return !resting(); }, 4));
}

TEST_F(TempleMechanismsTest, AFireRowSpitsFromEachMaskInTurn) {
  Enter("tamino", kMeadow + R"(
- {use: temple/fire_row, at: [5, 0], with: {masks: [{use: temple/fire_mask}, {use: temple/fire_mask, at: [4, 0]}]}}
)");
  std::vector<float> columns;
  for (int shot = 0; shot < 4; ++shot) {
    ASSERT_TRUE(PassUntil([] { return Named("Fireball") != nullptr; }));
    columns.push_back(Named("Fireball")->Position().x);
    // Renamed, this fireball is no longer found, so the next wait is for a new one.
    Named("Fireball")->name = "Counted";
  }
  // The masks are 4 apart, and which one spits first is left open; it matters only that shots
  // alternate between the two.
  EXPECT_NEAR(std::abs(columns[1] - columns[0]), 4, 0.1f);
  EXPECT_NEAR(columns[2], columns[0], 0.1f);
  EXPECT_NEAR(columns[3], columns[1], 0.1f);
}

TEST_F(TempleMechanismsTest, ThePlateLiftRisesOnlyUnderfootAndComesBackForWhoeverFellOff) {
  Enter("tamino", kMeadow + "- {use: temple/plate_lift, at: [8, 0], with: {height: 14}}\n");
  ASSERT_TRUE(RunTo(7.8f));
  ASSERT_TRUE(PassUntil([] { return HeightOf("Lift") > 5; }));
  // At 6.7 he has left the plate but not gone far from it, and the lift must halt exactly where it
  // is.
  ASSERT_TRUE(RunTo(6.7f));
  const float halted = HeightOf("Lift");
  Pass(1);
  EXPECT_EQ(HeightOf("Lift"), halted);
  ASSERT_TRUE(RunTo(7.8f));
  ASSERT_TRUE(PassUntil([&] { return HeightOf("Lift") > halted + 1; }));

  // Now he goes right off and leaves the lift hanging above. Coming near again at 4.6, without
  // touching the plate, has to bring it down.
  ASSERT_TRUE(RunTo(0));
  Pass(1);
  ASSERT_TRUE(RunTo(4.6f));
  EXPECT_TRUE(PassUntil([] { return HeightOf("Lift") < 0.01f; }));
}

TEST_F(TempleMechanismsTest, ThePusherThrowsAnEnemyAndCarriesTheCharacter) {
  Enter("tamino", kMeadow + R"(
- use: temple/pusher
- {use: temple/pusher, name: Far, at: [12, 0]}
- {use: enemies/spitter, at: [12, 2.1], tag: Enemy, with: {patrol: 0, notice: [1, 1]}}
)");
  const Ref<Body> spitter = Named("Spitter")->Get<Body>();
  EXPECT_EQ(spitter->mass, 15);
  The<Level6_PusherDevice>("Far")->LeverAction();
  The<Enemy>()->Tween().Stop();  // As it does at the end of any step.
  Pass(0.6f);
  EXPECT_NEAR(HeightOf("Spitter"), 6.2f, 0.1f);
  // The throw brings the enemy's mass down from 15 to 1.
  EXPECT_EQ(spitter->mass, 1);
  Pass(2);
  // Back at about the 2.1 it started from, so the throw did not carry it away for good.
  EXPECT_LT(HeightOf("Spitter"), 2.2f);

  const Ref<Level6_PusherDevice> own = The<Level6_PusherDevice>("Pusher");
  own->LeverAction();
  Pass(0.25f);
  EXPECT_GT(Soles().y, 2.3f);
  own->LeverAction();  // Ignored, or the piston would still be up.
  Pass(0.4f);
  EXPECT_NEAR(own->Position().y, 0.08f, 0.01f);
}

}  // namespace
}  // namespace sirrel

/*
 * Drops weights onto a seesaw and onto a deck that is roped to a heavy stone, and checks how the
 * character and the loads are thrown, carried, blocked or killed. Chute adds the source of weights
 * to a scene, and DropWeight releases one from it. The seesaw tests look for the highest point
 * reached within a time, the counterweight tests for where deck and stone settle. Both depend on
 * letting the physics run long enough before checking.
 */
#include "engine/physics/body.h"
#include "game/characters/locomotion/jumping.h"
#include "game/characters/locomotion/running.h"
#include "game/characters/shield/shield.h"
#include "game/game_state/game_progress.h"
#include "game/world/lever/spawn_world_object.h"
#include "game/world/puzzles/gravity_puzzle.h"
#include "game/world/puzzles/teeter_totter.h"
#include "support/mechanism_test.h"

namespace sirrel {
namespace {

class WeightsTest : public MechanismTest {
 protected:
  static std::string Chute(const std::string& at) {
    return "- {use: world/chute, at: [" + at + "], with: {drops: desert/weight}}\n";
  }
  static void DropWeight() { The<LeverAction_SpawnWorldObject>()->LeverAction(); }

  static float HighestWithin(float seconds, const std::function<float()>& height) {
    float highest = height();
    // The loop's own step advances the game by a tick, so this plays out the given time while it
    // measures, and a peak between two checks is not missed.
    for (float spent = 0; spent < seconds; spent += Time::kTick, Tick()) highest = std::max(highest, height());
    return highest;
  }
  static float HeroHeight() { return Soles().y; }
};

class SeesawTest : public WeightsTest {
 protected:
  void StandOnTheLowEnd() {
    // The seesaw's middle is at x 6: the chute at 8.4 hangs over the right end, and 3.6 is on the
    // left.
    Enter("tamino", kMeadow + "- {use: desert/seesaw, at: [6, 0]}\n" + Chute("8.4, 5.9"));
    ASSERT_TRUE(RunTo(3.6f));
  }
};

TEST_F(SeesawTest, EachNewWeightThrowsHimHighAndHeCanSteerInTheAir) {
  StandOnTheLowEnd();
  for (int weight = 0; weight < 3; ++weight) {
    DropWeight();
    EXPECT_GT(HighestWithin(1.2f, HeroHeight), 7) << weight;
    EXPECT_TRUE(*PlayableCharacter_Running::canMove);
    // Movement and the plank's exact position are checked after the bouncing, since the next round
    // needs both as they were at the start.
    EXPECT_LT(HighestWithin(5, HeroHeight), 15) << "the bouncing dies down";
    EXPECT_EQ(Named("Plank")->Position(), Vec3(6, 0.9f, 0));
    EXPECT_TRUE(*PlayableCharacter_Running::canMove);
  }
}

TEST_F(SeesawTest, HisLandingThrowsAReplacedWeightToo) {
  StandOnTheLowEnd();
  // He steps off the seesaw first, so the weights come down without throwing him.
  ASSERT_TRUE(RunTo(1));
  for (int weight = 0; weight < 2; ++weight, Pass(2)) DropWeight();
  Named("Weight")->Get<Body>()->mass = 1;
  hands.Jump();
  Steer(1, 0, 0.4f);
  EXPECT_GT(HighestWithin(1, [] { return HeightOf("Weight"); }), 5);
}

TEST_F(SeesawTest, HeCanCrawlOutFromUnderTheRaisedEnd) {
  StandOnTheLowEnd();
  ASSERT_TRUE(RunTo(1));
  DropWeight();
  Pass(3);
  hands.Duck(true);
  Pass(0.2f);
  Steer(1, 0, 1.5f);
  // This makes sure that he really got in under the raised end, without which crawling out would
  // prove nothing.
  ASSERT_GT(Soles().x, 3.3f);
  Steer(-1, 0, 1.5f);
  EXPECT_LT(Soles().x, 1.5f);
}

TEST_F(SeesawTest, ALaunchTooWeakToLiftHimGivesControlBack) {
  StandOnTheLowEnd();
  const Ref<TeeterTotter_Trigger> end = The<TeeterTotter_Trigger>("LeftEnd");
  end->ImpactVelocity = 0.2f;
  end->Push();
  // Control is taken away at the push. As he hardly leaves the ground, it must not depend on a
  // proper flight and landing to be given back.
  EXPECT_FALSE(*PlayableCharacter_Running::canMove);
  Pass(1);
  EXPECT_TRUE(RunTo(0));
}

class CounterweightTest : public WeightsTest {
 protected:
  static constexpr int kDesert = 7;

  /// The deck hangs over x 3, and the stone stands at 13.5.
  void Build(const std::string& more = "") {
    Data_GameProgress::SetTaminoShieldEnabled();
    // The addition goes inside the entry's braces, so it has to begin with a comma.
    Enter("tamino", kMeadow + "- {use: desert/counterweight, at: [3, 0]" + more + "}\n" + Chute("3.6, 10"), kDesert);
  }
  static void RideDown() {
    // He is set down just above the raised deck, which hangs at about 6, and 8 seconds are enough
    // for it to sink all the way.
    Hero()->object->SetPosition({3, 7.6f, 0});
    Pass(8);
  }
  static bool TeethBite() { return Named("Teeth")->IsActive(); }
};

TEST_F(CounterweightTest, HeRidesDownOutrunsTheStoneAndBothGoBack) {
  Build();
  int landings = 0;
  Count(PlayableCharacter_Jumping::Grounded, landings);
  RideDown();
  EXPECT_LE(landings, 1) << "he stands steadily on the sinking deck";
  EXPECT_NEAR(HeightOf("Stone"), 5, 0.11f);
  EXPECT_NEAR(HeightOf("GravityLift"), 0, 0.15f);
  EXPECT_FALSE(TeethBite());

  ASSERT_TRUE(RunTo(16));
  const float from = HeightOf("Stone");
  Pass(1);
  // From 5 at about 0.67 a second the stone takes some 7.5 seconds to come down, which gives him
  // time to pass under it.
  EXPECT_NEAR(from - HeightOf("Stone"), 0.67f, 0.02f);
  EXPECT_TRUE(TeethBite());
  Pass(6);
  EXPECT_NEAR(HeightOf("Stone"), 0, 0.11f);
  EXPECT_NEAR(HeightOf("GravityLift"), 6, 0.11f);
  // The teeth are out only during the fall: hidden while the stone hangs, shown while it sinks and
  // hidden again on the ground.
  EXPECT_FALSE(TeethBite());
  EXPECT_FALSE(PlayableCharacter::HasDied());
}

TEST_F(CounterweightTest, TheFallingStoneKills) {
  Build();
  RideDown();
  ASSERT_TRUE(RunTo(13.5f));
  EXPECT_TRUE(PassUntil(PlayableCharacter::HasDied, 3));
}

TEST_F(CounterweightTest, UnderTheShieldHeIsNotLeftInsideTheStone) {
  Build();
  RideDown();
  ASSERT_TRUE(RunTo(13.4f));
  The<Tamino_Shield>()->ActivateShield();
  Pass(7);
  // The stone stands at 13.5. He survives under the shield, but must end up beside it and on the
  // ground, not within it or on top.
  EXPECT_GT(std::abs(Soles().x - 13.5f), 1.2f);
  EXPECT_NEAR(Soles().y, 0, 0.1f);
}

TEST_F(CounterweightTest, AQuickStoneCannotBeOutrunButAWeightHoldsItUp) {
  Build(", with: {slow: false}");
  RideDown();
  // The fast stone lands before he gets there and bars the way without hurting him.
  EXPECT_FALSE(RunTo(16));
  EXPECT_FALSE(PlayableCharacter::HasDied());
  DropWeight();
  // The weight stays on the deck in his place, so the stone goes up and remains up while he runs.
  Pass(12);
  EXPECT_TRUE(RunTo(16));
}

TEST_F(CounterweightTest, TooFewLoadsLeaveTheStoneDownAndTheDeckStopsAtTheRopesEnd) {
  // Two loads are now required, and he is only one: the deck sinks under him, but the stone stays
  // down.
  Build(", set: {GravityPuzzle_Lift: {minimumObjects: 2}}");
  RideDown();
  EXPECT_NEAR(HeightOf("Stone"), 0, 0.1f);
  EXPECT_NEAR(HeightOf("GravityLift"), 0, 0.1f);
  ASSERT_TRUE(RunTo(8));
  Pass(9);
  DropWeight();
  Pass(3);
  EXPECT_NEAR(HeightOf("GravityLift"), 6, 0.11f);
}

}  // namespace
}  // namespace sirrel

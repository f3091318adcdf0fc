/*
 * Builds small scenes from YAML text, works their levers, winches and platforms by simulated
 * touches or direct calls, lets game time pass, and then checks heights, angles, sounds and
 * reported faults. The gate tests run once for each of two parameter values, the others once. Each
 * test sets up its own scene, and objects are looked up by name or component type. Timing matters
 * throughout: a check made before enough time has passed would see a mechanism still on its way.
 */
#include "game/world/lever/lever.h"

#include <gmock/gmock.h>

#include "engine/audio/sound_source.h"
#include "engine/ui/image.h"
#include "game/world/lever/lever_action_move.h"
#include "game/world/lever/third_stone_puzzle.h"
#include "support/mechanism_test.h"

namespace sirrel {
namespace {

using LeverTest = MechanismTest;
class GateTest : public MechanismSchemesTest {};

float HandleAngle() { return FindObject("Handle")->LocalAngles().z; }

TEST_P(GateTest, OpensToALeverInRangeAndShutsBehindTheCharacter) {
  Enter("tamino", R"(
- {use: world/lever, at: [6, 0], with: {action: Gate}}
- {use: world/gate, at: [9, 0]}
- {use: world/gate_closer, at: [13, 0], with: {gate: Gate}}
)");
  const Ref<Interactive_Lever> lever = The<Interactive_Lever>();
  // The lever stands at x 6 and he is still at the start, so this tap must do nothing. The
  // highlight's alpha of 0 shows that he is out of range.
  hands.Tap(Over("Lever"));
  EXPECT_FALSE(lever->activated);
  EXPECT_EQ(lever->srs[0]->color.a, 0);

  // The shut gate at x 9 stops him short of 11, yet near enough to the lever for it to take on its
  // highlight colour.
  EXPECT_FALSE(RunTo(11));
  EXPECT_EQ(lever->srs[0]->color, lever->changeToColor);
  hands.Tap(Over("Lever"));
  Pass(1);
  EXPECT_TRUE(The<SoundSource>("Door")->IsPlaying());
  EXPECT_EQ(lever->srs[0]->color.a, 0);
  // A second tap on the used lever must not set the door off again: a second later the sound is
  // silent and the door rests 5.3 below its start.
  hands.Tap(Over("Lever"));
  Pass(1);
  EXPECT_FALSE(The<SoundSource>("Door")->IsPlaying());
  EXPECT_NEAR(HeightOf("Door"), -5.3f, 1e-3f);

  EXPECT_TRUE(RunTo(14));
  Pass(1.5f);
  // He has passed the closer at x 13, so the way back to 7 is barred.
  EXPECT_FALSE(RunTo(7));
}

TEST_P(GateTest, AWinchOpensItOnlyWhenHeldToTheEnd) {
  Enter("tamino", "- {use: world/winch_gate, at: [5, 0]}\n");
  const Ref<Image> ring = The<Image>("Fill");
  // The second round proves that letting go loses all progress: 1.5 seconds of holding fills the
  // ring to about 0.68 both times, where kept progress would have filled it further. Steering left
  // during the hold must not move him either.
  for (int attempt = 0; attempt < 2; ++attempt) {
    hands.Press(Over("Winch"));
    Ticks(1);
    Steer(-1, 0, 1.5f);
    EXPECT_TRUE(ring->IsEnabled());
    EXPECT_NEAR(ring->fillAmount, 0.68f, 0.03f);
    EXPECT_NEAR(Soles().x, 0, 0.01f);
    hands.Lift();
    Pass(1);
    EXPECT_FALSE(ring->IsEnabled());
  }
  EXPECT_EQ(HeightOf("Door"), 0);

  // At 0.68 in 1.5 seconds the ring is full after about 2.2, so 2.4 is just long enough.
  hands.Hold(Over("Winch"), 2.4f);
  EXPECT_FALSE(ring->IsEnabled());
  EXPECT_TRUE(RunTo(8));
}

INSTANTIATE_TEST_SUITE_P(EitherScheme, GateTest, testing::Values(0, 1));

TEST_F(LeverTest, EachKindRunsItsActionOnItsOwnPulls) {
  struct Case {
    std::string kind;
    int runs;
    float angle;
  };
  // The deck starts at height 1 and climbs by 1 for each run, so its final height counts the runs:
  // with "once: false" three pulls give two runs and a height of 3.
  for (const Case& each : {Case{"once: true", 1, 60},
                           {"once: false", 2, 60},
                           {"once: false, springs: true", 3, 140},
                           {"stuck: true", 0, 140}}) {
    Enter("tamino", kMeadow + "- {use: world/lever, at: [1, 0], with: {action: OneWayDeck, " + each.kind + "}}\n" +
                        "- {use: world/platform, at: [8, 1], with: {by: [0, 1], seconds: 0.5}}\n");
    for (int pull = 0; pull < 3; ++pull) {
      hands.Tap(Over("Lever"));
      Pass(0.7f);
    }
    EXPECT_NEAR(HeightOf("OneWayDeck"), 1 + each.runs, 1e-3f) << each.kind;
    EXPECT_NEAR(HandleAngle(), each.angle, 0.1f) << each.kind;
  }
}

TEST_F(LeverTest, AStuckLeverEndsUprightHoweverFastItIsPulled) {
  Enter("tamino", kMeadow + "- {use: world/lever, at: [1, 0], with: {stuck: true}}\n");
  int rattles = 0;
  Count(The<Interactive_Lever>()->HandleBudged, rattles);
  // Pulls come every 5 ticks, so that new ones can arrive while the handle is still shaking. Both
  // its angle and its position must settle, or quick pulls would leave it displaced.
  for (int pull = 0; pull < 8; ++pull) {
    hands.Tap(Over("Lever"));
    Ticks(5);
  }
  Pass(0.5f);
  EXPECT_GE(rattles, 2);
  EXPECT_NEAR(HandleAngle(), 140, 0.1f);
  EXPECT_LT(Distance(Named("Handle")->LocalPosition(), {0, 0.2f, 0}), 0.04f);
}

TEST_F(LeverTest, AFerryCarriesTheCharacterThereAndBack) {
  Enter("tamino", kMeadow + R"(
- {use: world/ferry, at: [0, 0.5], with: {by: [6, 0], seconds: 3}}
- {use: world/lever, at: [1, 0.5], with: {action: OneWayDeck}}
)");
  hands.Tap(Over("Lever"));
  Pass(3);
  EXPECT_LT(Distance(Soles(), {6, 0.5f}), 0.3f);
  // No second pull is made: the ferry turns back by itself after its 3 seconds out.
  Pass(3);
  EXPECT_LT(Distance(Soles(), {0, 0.5f}), 0.3f);
}

TEST_F(LeverTest, AChuteKeepsOnlyItsNewestRock) {
  Play("- {use: world/chute, at: [3, 7], with: {asEnemy: true}}");
  for (int pull = 0; pull < 3; ++pull) The<Lever_Action>()->LeverAction();
  Ticks(1);
  ASSERT_EQ(FindComponents<Interactive>().size(), 1);
  EXPECT_EQ(Named("Rock")->Position(), (Vec3{3, 7, 0}));
  EXPECT_EQ(Named("Rock")->layer, Layer("Enemy"));
}

TEST_F(LeverTest, ThreeLeversDealOutTheStartingHeights) {
  Play("- {use: world/three_levers, with: {first: [0, 1], second: [5, 2], third: [10, 3]}}");
  // The levers deal out the starting heights 1, 2, 3 in rotated order. Lever2 comes up twice,
  // after different arrangements, and must give 2, 3, 1 both times, so the result may not depend
  // on where the platforms stand at the moment.
  for (const auto& [lever, heights] : {std::pair<std::string, Vec3>{"Lever2", {2, 3, 1}},
                                       {"Lever3", {3, 1, 2}},
                                       {"Lever2", {2, 3, 1}},
                                       {"Lever1", {1, 2, 3}}}) {
    The<Interactive_ThirdStonePuzzleLever>(lever)->InteractPapageno();
    Pass(1.6f);
    EXPECT_EQ((Vec3{HeightOf("OneWayFirst"), HeightOf("OneWaySecond"), HeightOf("OneWayThird")}), heights) << lever;
  }
}

TEST_F(LeverTest, ShortListsAreRefusedAtTheirLineAndNeverReadPastTheirEnd) {
  Play(R"(- {name: Deck}
- name: Ferry
  LeverAction_MoveMultiple_Controlled: {platforms: [Deck, Deck], offsets: [[0, 1, 0]], time: [1, 1], delay: [0, 0],
                                        pingpong: [false, false]}
- use: world/three_levers
  at: [0, 20]
  set:
    ThirdStonePuzzle_Container:
      transforms: [OneWayFirst, OneWaySecond]
)");
  EXPECT_THAT(TakeFaults(),
              testing::ElementsAre(testing::HasSubstr("test scene:3: LeverAction_MoveMultiple_Controlled"),
                                   testing::HasSubstr("test scene:9: ThirdStonePuzzle_Container")));

  // Called directly, the action throws to its caller. The puzzle lever's failure does not reach
  // the test as an exception and is collected from the fault list instead.
  EXPECT_THROW(The<Lever_Action>("Ferry")->LeverAction(), Fault);
  The<Interactive_ThirdStonePuzzleLever>("Lever1")->InteractPapageno();
  EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("no starting height for lever 3")));
  Pass(1.6f);
  // The Deck appears in the refused list, and must not have been moved for the part of it that was
  // complete.
  EXPECT_EQ(HeightOf("Deck"), 0);
}

}  // namespace
}  // namespace sirrel

/*
 * Measures how walkers and flyers move over ground, walls, ledges and platforms. The tests steer
 * with hands, let time run, and compare Soles, the point where he stands, with distances that
 * follow from the speed and the shapes. The fixture counts take-offs and landings through static
 * events, which shows a lost footing that the position alone would hide. Leap does a whole jump
 * and returns its reach, and most jumping tests are built on it.
 */
#include "game/characters/input/input_system.h"
#include "game/characters/locomotion/flying.h"
#include "game/characters/locomotion/jumping.h"
#include "game/characters/locomotion/running.h"
#include "support/character_test.h"

namespace sirrel {
namespace {

using Jumping = PlayableCharacter_Jumping;
using Running = PlayableCharacter_Running;

class LocomotionTest : public CharacterTest {
 protected:
  LocomotionTest() {
    Count(Jumping::Grounded, landings);
    Count(Jumping::LeftGround, takeOffs);
  }

  // Hides the base version to clear the counters after the scene is set up, so that touching the
  // ground on arrival is not counted.
  void Enter(const std::string& character, const std::string& world) {
    CharacterTest::Enter(character, world);
    landings = takeOffs = 0;
  }
  static Ref<Jumping> Feet() { return The<Jumping>(); }

  /// Jumps, and again after each of those many ticks. Gives the way made until he lands, and the greatest height.
  Vec2 Leap(std::initializer_list<int> again = {}) {
    const Vec2 start = Soles();
    float top = start.y;
    hands.Jump();
    // The first four ticks run in any case, since jumping may not be set yet; a jump that is
    // refused therefore ends after them. The limit of 300 stops a fall without end.
    for (int tick = 1; tick < 300 && (tick < 5 || Feet()->jumping); ++tick) {
      Ticks(1);
      if (std::ranges::count(again, tick) > 0) hands.Jump();
      top = std::max(top, Soles().y);
    }
    // The height is that of the highest point above the start, not of the place where he lands.
    return Vec2{Soles().x, top} - start;
  }

  int landings = 0;
  int takeOffs = 0;
};

// docs/levels.md quotes these figures, and the levels are built to them.
TEST_F(LocomotionTest, JumpsReachAsFarAsTheLevelsExpect) {
  // The number is the tick of the second tap. For papageno, 27 comes near the top and gives
  // height, 53 comes late in the fall and gives distance at no more than the height of one jump.
  const struct {
    const char* who;
    int again;
    Vec2 reach;
  } cases[] = {{"tamino", 26, {5.95f, 3.5f}},
               {"papageno", 10, {5.95f, 3.5f}},  // Too early for the second jump.
               {"papageno", 27, {9.6f, 6.4f}},
               {"papageno", 53, {11.15f, 3.5f}}};
  for (const auto& each : cases) {
    Enter(each.who, kMeadow);
    hands.Steer(1);
    Ticks(10);
    const Vec2 reach = Leap({each.again});
    EXPECT_NEAR(reach.x, each.reach.x, 0.1f) << each.who << each.again;
    EXPECT_NEAR(reach.y, each.reach.y, 0.1f) << each.who << each.again;
    EXPECT_EQ(landings, 1);
  }
  EXPECT_LT(Leap({27, 50}).y, 6.5f) << "there is no third jump";
}

TEST_F(LocomotionTest, SlopesAreRunWithoutLeavingTheGroundAndStoodOnWithoutSliding) {
  for (const char* who : {"tamino", "papageno"}) {
    Enter(who, Ground("[-40, 0], [2, 0], [8, 3], [10, 3], [14, 7], [16, 7], [20, 3], [26, 0], [40, 0]"));
    for (const float way : {1.0f, -1.0f}) {
      hands.Steer(way);
      // Multiplying by way turns the comparison round: it waits for x > 18 going right and x < 18
      // going left, so he stops in the middle of the steep slope between 16 and 20 both times.
      ASSERT_TRUE(PassUntil([&] { return (Soles().x - 18) * way > 0; }));
      Steer(0, 0, 0.3f);
      const Vec2 stand = Soles();
      Pass(2);
      EXPECT_LT(Distance(Soles(), stand), 0.01f) << who;
      hands.Steer(way);
      // On to flat ground: past x = 28 on the right, or below x = 0 on the left.
      ASSERT_TRUE(PassUntil([&] { return (Soles().x - 14) * way > 14; }));
    }
    EXPECT_EQ(takeOffs + landings, 0) << who;
  }
}

TEST_F(LocomotionTest, AJumpIsAsHighDownhillAndEndsInALandingUphill) {
  Enter("tamino", Ground("[-40, 30], [40, -30]"));
  hands.Steer(1);
  Ticks(10);
  EXPECT_NEAR(Leap().y, 3.5f, 0.1f);
  hands.Steer(-1);
  Ticks(10);
  Leap();
  EXPECT_EQ(landings, 2);
}

TEST_F(LocomotionTest, SeamsDoNotStopHim) {
  std::string planks;
  for (int i = 0; i < 22; ++i) {
    // The planks meet without a gap, and every third one lies 0.05 higher. At 6.5 units a second,
    // 3 s give 19.5, so any hold at an edge shows up as a shorter way.
    planks += Block(std::to_string(i * 1.01f) + (i % 3 == 2 ? ", -0.45" : ", -0.5"), "1.01, 1");
  }
  Enter("tamino", planks);
  Steer(1, 0, 3);
  EXPECT_NEAR(Soles().x, 19.5f, 0.25f);
  EXPECT_EQ(landings, 0);
}

TEST_F(LocomotionTest, WallsNeitherHoldHimNorCanBeClimbed) {
  // The foot of the wall is at x = 3 and its top at the given x, 14 higher. So "2" leans over him,
  // "3" is upright, and "11" is a slope of about 60 degrees.
  for (const std::string top : {"2", "3", "4", "8", "11"}) {
    Enter("tamino", Ground("[-9, 0], [3, 0], [" + top + ", 14], [40, 14]"));
    hands.Steer(1);
    Pass(2);
    EXPECT_LT(Soles().y, 0.15f) << top;
    EXPECT_NEAR(Leap({20, 30}).y, 3.5f, 0.3f) << top;
    Pass(0.5f);
    EXPECT_LT(Soles().y, 0.15f) << top;
    EXPECT_EQ(landings, 1) << top;
  }
}

TEST_F(LocomotionTest, WhereverALedgeHoldsHimHeCanJump) {
  // Moves him in small steps across the point where the edge at x = 40 no longer carries him. He
  // must either be grounded or have fallen; hanging there without being able to jump would fail.
  for (float beyond = 0.24f; beyond < 0.34f; beyond += 0.004f) {
    Enter("tamino", kMeadow);
    Hero()->object->SetPosition(Hero()->Position().WithX(40 + beyond));
    Pass(0.3f);
    EXPECT_EQ(Feet()->grounded, Soles().y > -0.1f) << beyond;
  }
}

// The ground rays reach just past his sides, so on the way up they find the top of a wall that he jumps beside.
TEST_F(LocomotionTest, RisingPastALedgeIsNoLandingToJumpAgainFrom) {
  for (const float top : {3.2f, 3.4f}) {
    // The block reaches from x = 1 to 11 and from the ground up to top, a little lower than a jump
    // of 3.5.
    Enter("tamino", kMeadow + Block("6, " + std::to_string(top / 2), "10, " + std::to_string(top)));
    hands.Steer(1);
    Pass(0.5f);
    float highest = 0;
    // Taps on every tick. If the ledge beside him counted as ground, one of these taps would start
    // a new jump and carry him above 3.6.
    for (int tick = 0; tick < 24; ++tick) {  // Until he has almost stopped rising.
      hands.Jump();
      Ticks(1);
      highest = std::max(highest, Soles().y);
    }
    Pass(1);
    EXPECT_LT(highest, 3.6f) << top;
    EXPECT_EQ(landings, 1) << top;
    EXPECT_NEAR(Soles().y, top, 0.05f) << top;
  }
}

TEST_F(LocomotionTest, HeJumpsThroughAOneWayPlatformAndRidesIt) {
  Enter("tamino", kMeadow + Block("0, 3", "4, 0.4", ", oneWay: true"));
  Leap();
  Pass(0.2f);
  EXPECT_NEAR(Soles().y, 3.2f, 0.03f);
  // The top of the platform is 0.2 above its centre. He has to ride up and then down again without
  // losing touch, so the counts stay at the one jump that brought him there.
  for (const Vec3 stop : {Vec3{5, 9, 0}, Vec3{-2, 2, 0}}) {
    Hero()->Tween(Named("Block")).MoveTo(stop, {.ease = Ease::IN_OUT_QUAD});
    Pass(1.1f);
    EXPECT_LT(Distance(Soles(), stop.XY() + Vec2{0, 0.2f}), 0.05f);
  }
  EXPECT_EQ(landings, 1);
  EXPECT_EQ(takeOffs, 1);
}

TEST_F(LocomotionTest, ACrawlKeepsHimDownAtHalfSpeedUntilHeIsThrough) {
  for (const int scheme : {0, 1}) {
    for (const char* who : {"tamino", "papageno"}) {
      // The block spans x = 2 to 8 and leaves a gap of 1.5 above the ground. Upright he stops at
      // 1.7; ducking he gets 3.25 further in a second.
      Enter(who, kMeadow + Block("5, 3.5", "6, 4"));
      The<InputSystem>()->ChangeInputSystem(scheme);
      Steer(1, 0, 1);
      EXPECT_NEAR(Soles().x, 1.7f, 0.05f) << who;
      hands.Duck(true);
      Ticks(5);
      Steer(1, 0, 1);
      EXPECT_NEAR(Soles().x, 1.7f + 3.25f, 0.15f) << who;
      // He is under the block now, so both standing up and the jump have to wait.
      hands.Duck(false);
      hands.Jump();
      Pass(0.3f);
      EXPECT_TRUE(Feet()->ducking) << who;
      // About one second is spent crawling out to x = 8.3, the other running at 6.5, which ends
      // near 14.7.
      Steer(1, 0, 2);
      EXPECT_FALSE(Feet()->ducking) << who;
      EXPECT_NEAR(Soles().x, 14.7f, 0.5f) << who;
      EXPECT_EQ(takeOffs, 0) << who;
    }
  }
}

TEST_F(LocomotionTest, OnlyADropOfMoreThanFifteenKills) {
  const std::pair<const char*, bool> cases[] = {{"[-9, 0], [2, 0], [2, -14.9], [40, -14.9]", false},
                                                {"[-9, 0], [2, 0], [2, -15.6], [40, -15.6]", true},
                                                {"[-9, -30], [40, -30]", false},  // Placed in the air.
                                                {"[-9, 0], [2, 0], [22, -16], [22, -16.35], [40, -16.35]", false}};
  for (const auto& [ground, deadly] : cases) {
    Enter("tamino", Ground(ground));
    hands.Steer(1);
    EXPECT_EQ(PassUntil([] { return Hero()->IsDead(); }, 5), deadly) << ground;
  }
}

TEST_F(LocomotionTest, AStoppedWalkerObeysOnlyTheScript) {
  Enter("tamino", kMeadow);
  int arrivals = 0;
  Count(Running::FinishedAutoRuning, arrivals);
  Running::StopMovement();
  // Held to the end of the test: it must do nothing while he is stopped, not disturb MoveTo, and
  // work again after EnableMovement.
  hands.Steer(1);
  EXPECT_LT(Length(Leap()), 0.01f);
  The<Running>()->MoveTo(-4);
  Pass(2);
  EXPECT_NEAR(Soles().x, -4, 0.12f);
  EXPECT_EQ(arrivals, 1);
  Running::EnableMovement();
  EXPECT_GT(Leap().x, 5);
}

TEST_F(LocomotionTest, AWalkerWhoIsFreedWhileHiddenCanJumpAgain) {
  Enter("tamino", kMeadow);
  PlayableCharacter_Running::StopMovement();
  Hero()->object->SetActive(false);
  // This reaches him while his object is inactive, and he must not come back still stopped.
  PlayableCharacter_Running::EnableMovement();
  Hero()->object->SetActive(true);
  Pass(0.2f);
  hands.Jump();
  EXPECT_TRUE(PassUntil([] { return Soles().y > 2; }, 1));
}

TEST_F(LocomotionTest, AFlyerSlidesAlongWallsAndIsHeldWhileFlightIsOff) {
  Enter("ladies", kMeadow + Block("-4, 20", "2, 40"));
  Vec2 course;
  ear.Subscribe(PlayableCharacter_Flying::ChangedMovement, [&](float x, float y) { course = {x, y}; });
  hands.Steer(-1, 1);
  Pass(1);
  // The wall's right side is at x = -3. It holds her at about -2.1, while the upward part of the
  // course goes on unhindered.
  EXPECT_LT(Distance(Hero()->Position().XY(), {-2.1f, 8.5f}), 0.25f);
  EXPECT_EQ(Named("Figure")->Angles().y, 180);
  EXPECT_EQ(course, (Vec2{-1, 1}));

  PlayableCharacter_Flying::StopMovement();
  const Vec3 held = Hero()->Position();
  Pass(1);
  EXPECT_LT(Distance(Hero()->Position(), held), 0.02f);
  EXPECT_EQ(course, Vec2{});

  // A speed of 6 for one tick of 1/60 s moves her by 0.1; after that she is held again.
  Hero()->Get<Body>()->AddImpulse({6, 0});
  Pass(1);
  EXPECT_NEAR(Hero()->Position().x, held.x + 0.1f, 0.02f) << "a shove lasts one step";
}

}  // namespace
}  // namespace sirrel

/*
 * Plays the caverns level: its intro and outro, each skipped at a list of moments, the lever that
 * opens a gate, the earthquake and the barriers. The cutscene tests check that a skip at any
 * listed moment leads to the same end as watching. The others open the level at a named place, fly
 * the ladies with Fly, and check where they and the gate end up. Control, invincibility and the
 * cutscene flag must be back to normal whenever play goes on.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "game/game_state/game_progress.h"
#include "game/game_state/hud/health_bar.h"
#include "game/story/dialog/dialog_presentation.h"
#include "game/story/level_cutscenes/level3_intro.h"
#include "game/world/lever/special_lever.h"
#include "support/level_test.h"

namespace sirrel {
namespace {

constexpr Vec2 kStart{10, 4.5f};
constexpr Vec2 kByTheLever{259.6f, -4};
constexpr Vec2 kLastTorch{352, -4.1f};
constexpr Vec2 kOverTheLair{384, -2};

struct CavernsIntroTest : CutsceneMomentTest {
  CavernsIntroTest() : CutsceneMomentTest(3) {}
};

TEST_P(CavernsIntroTest, EndsInPlayWheneverItIsSkipped) {
  Open();
  SkipAt(GetParam());
  Watch();
  // Read once the cutscene is over and compared after a stretch of play: a skipped animation that
  // still ran would move the dialog on and change the number.
  const int lines = The<Cutscene_Level3_Intro>()->dialogProgress;
  EXPECT_LT(Distance(Hero()->Position().XY(), kStart), 0.1f);
  ExpectPlay();
  EXPECT_EQ(The<Cutscene_Level3_Intro>()->dialogProgress, lines) << "the animation has gone on";
  EXPECT_FALSE(Named("LadiesActor")->IsActive() || Named("TaminoActor")->IsActive() || Named("IntroBlack")->IsActive());
  EXPECT_EQ(cutscenesEnded, 1);

  Relaunch();
  Open();
  EXPECT_FALSE(*Cutscene::cutsceneActive);
  EXPECT_LT(Distance(Hero()->Position().XY(), kStart), 0.5f);
  ExpectPlay();
  EXPECT_EQ(StartsReported(), 1);
}

// The first line, Tamino's exit, the thunder, the arrival, the scolding, the black, the last words, and never.
INSTANTIATE_TEST_SUITE_P(Moments, CavernsIntroTest,
                         testing::Values(4.2f, 6.5f, 8.5f, 11.f, 12.4f, 14.5f, 17.f, 19.f, 20.f, 21.f, 300.f));

struct CavernsOutroTest : CutsceneMomentTest {
  CavernsOutroTest() : CutsceneMomentTest(3) {}
};

TEST_P(CavernsOutroTest, CompletesTheLevelOnceWheneverItIsSkipped) {
  OpenAt(kOverTheLair);
  // Flies into the lair and leaves four seconds for what happens there before the tool that ends
  // the fight is switched on and used by a tap.
  hands.Steer(1);
  Pass(1.5f);
  hands.Steer(0);
  Pass(4);
  Named("KillTool")->SetActive(true);
  hands.Tap(Screen::Size() / 2);
  ASSERT_TRUE(PassUntil([] { return *Cutscene::cutsceneActive; }));

  EXPECT_TRUE(*UI_HealthBar::invincible) << "a stray bat could spoil the ending";
  // The flag must be set right after the skip, before anything else has had time to run.
  if (SkipAt(GetParam())) EXPECT_TRUE(Data_GameProgress::Level3_WatchedOutro()) << "a skip completes the level at once";
  ExpectCompletedOnce();
}

// Before a skip is on offer, in each conversation and flight, as the last flight ends, and never.
INSTANTIATE_TEST_SUITE_P(Moments, CavernsOutroTest, testing::Values(1.f, 4.7f, 8.f, 11.5f, 14.3f, 15.2f, 15.6f, 300.f));

struct CavernsTest : LevelTest {
  CavernsTest() : LevelTest(3) {}

  void Fly(float x, float y, float seconds) {
    hands.Steer(x, y);
    Pass(seconds);
    // Lets go of the stick, so that the flight does not carry on into the steps that follow.
    hands.Steer(0);
  }
};

TEST_F(CavernsTest, TheIntroGoesOnWhenItsConversationsAreHeldToSkip) {
  int conversations = 0;
  Count(Dialog_Presentation::DialogStarted, conversations);
  Open();
  ASSERT_TRUE(PassUntil(
      [] {
        // Skips at each check, so a conversation is cut off soon after it starts. All four must
        // still begin and the intro must end by itself within 30 seconds.
        Dialog_Presentation::SkipDialog();
        return !Cutscene::cutsceneActive;
      },
      30));
  EXPECT_EQ(conversations, 4);
  ExpectPlay();
}

TEST_F(CavernsTest, TheLeverShowsTheGateOpeningWhileTheLadiesAreHeldAndSafe) {
  OpenAt(kByTheLever);
  const Ref<Object> door = The<Level3_SpecialLever>()->leverAction->object;
  const float shut = door->Position().y;
  const Vec3 ladies = Hero()->Position();
  const auto pull = [&] { hands.Tap(Hands::OnScreen(The<Level3_SpecialLever>()->Position().XY() + Vec2{0, 1})); };

  pull();
  // The second pull must not count: in the end the gate has sunk by 5.3 once, and not twice or
  // back again.
  pull();
  // The stick is pushed upwards for 2.2 seconds, yet the ladies stay put and the gate is still
  // shut. It starts to move within the next 0.6, when the camera already shows it.
  Fly(0, 1, 2.2f);
  EXPECT_EQ(door->Position().y, shut);
  EXPECT_LT(Distance(Hero()->Position(), ladies), 0.01f);
  // Damage is tried while the ladies cannot get out of its way, and must cost nothing. The
  // protection has to be gone once the gate is open.
  UI_HealthBar::TakeDamage(1);
  EXPECT_EQ(*UI_HealthBar::currentHP, 3);

  Pass(0.6f);
  EXPECT_LT(door->Position().y, shut);
  EXPECT_TRUE(Camera::Main()->View().Contains({door->Position().x, shut}));

  Pass(3);
  EXPECT_NEAR(door->Position().y, shut - 5.3f, 0.01f);
  EXPECT_FALSE(*UI_HealthBar::invincible);
  ExpectPlay();
}

TEST_F(CavernsTest, TheEarthquakeCarriesTheLadiesToTheLairOnce) {
  OpenAt(kLastTorch);
  Fly(1, 0, 1.5f);
  ASSERT_TRUE(*Cutscene::cutsceneActive);
  EXPECT_FALSE(*Dialog_Presentation::dialogActive);
  Watch();
  EXPECT_LT(Distance(Hero()->Position(), Named("LadiesFlyTo")->Position()), 0.1f);
  EXPECT_TRUE(Data_GameProgress::Level3_WatchedLadiesSerpentAnimation());

  // Three seconds of flight back take them past the trigger to its left, which must not start the
  // scene again.
  Fly(-1, 0, 3);
  EXPECT_LT(Hero()->Position().x, Named("SerpentIntro")->Position().x);
  EXPECT_EQ(cutscenesEnded, 1);
  EXPECT_FALSE(*Cutscene::cutsceneActive);
}

TEST_F(CavernsTest, NoBarrierCanBeFlownRound) {
  for (const Vec2 barrier : {Vec2{103, 4}, Vec2{181, -20}, Vec2{253, 16}, Vec2{312, -3.5f}}) {
    // Starting 5 units to the left, each barrier is tried along its lower and its upper edge,
    // which makes eight flights.
    for (const float climb : {-1.0f, 1.0f}) {
      OpenAt(barrier - Vec2{5, 0});
      // Set after each opening, so that a hit on the way cannot end the flight early and make a
      // barrier look closed.
      UI_HealthBar::invincible = true;
      Fly(1, climb, 4);
      EXPECT_LT(Hero()->Position().x, barrier.x) << "at " << barrier.x << ", climbing " << climb;
    }
  }
}

}  // namespace
}  // namespace sirrel

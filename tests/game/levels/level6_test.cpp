/*
 * Plays level 6 from its intro to the credits and checks what survives a death or a relaunch,
 * which helper opens which way, and how the finale is timed. The fixture grants the shield and
 * Papageno up front, and tests open the level close to the place they are about. The helpers wait
 * for sentences to end before they tap or drag, then let time pass for the effect. Progress flags,
 * active objects and the hero's position give the verdict.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/characters/shield/shield_button.h"
#include "game/game_state/game_progress.h"
#include "game/game_state/hud/health_bar.h"
#include "game/story/credits.h"
#include "game/story/cutscene.h"
#include "game/story/dialog/bubble_placement.h"
#include "game/story/dialog/dialog_presentation.h"
#include "game/story/sentences/sentence_presentation.h"
#include "playtest/levels.h"
#include "support/level_test.h"

namespace sirrel {
namespace {

using Progress = Data_GameProgress;

constexpr Vec2 kStart{-13.3f, -10.65266f};
constexpr Vec2 kBeforeStatue{131.5f, 1.5f};
constexpr Vec2 kBeforeDoor{182, 1.5f};
/// Where each stone lies.
constexpr Vec2 kStones[] = {{177, -11.5f}, {202, 25.5f}, {22, 25.9f}};

class TempleTest : public LevelTest {
 protected:
  TempleTest() : LevelTest(6) {
    // Both belong to the saved progress, so they are set before a test opens the level.
    Progress::SetTaminoShieldEnabled();
    Progress::SetPapagenoDraggableEnabled();
  }

  void RunRight(float seconds) {
    hands.Steer(1);
    Pass(seconds);
    hands.Steer(0);
  }

  void TouchStatue() {
    // A failed ASSERT leaves only this helper, not the test, so a sentence that outlasts the 20
    // seconds is reported here and the test runs on without the tap.
    ASSERT_TRUE(PassUntil([] { return !*Sentence_Presentation::currentlyActive; }, 20));
    hands.Tap(Hands::OnScreen(Named("Sockets")->Position().XY() + Vec2{0, 1.5f}));
    Pass(1.5f);
  }

  static int StonesShown() {
    // The children of Sockets are the stones as set into the statue, and an active one is a stone
    // that has been brought.
    const std::vector<Ref<Object>> stones = Named("Sockets")->Children();
    return static_cast<int>(std::ranges::count_if(stones, [](const Ref<Object>& each) { return each->IsActive(); }));
  }

  void Die() {
    // The reference to the dying hero turns empty once he is destroyed. Waiting for that, and then
    // three seconds more, keeps the next step from acting on the old body.
    const Ref<PlayableCharacter> last = Hero();
    UI_HealthBar::InstantDeath();
    ASSERT_TRUE(PassUntil([&] { return !last; }));
    Pass(3);
  }

  void Send(const char* button, Vec2 to) {
    ASSERT_TRUE(PassUntil([] { return !*Sentence_Presentation::currentlyActive; }, 20));
    Pass(0.5f);
    // The button is on the canvas, so its position already is a screen position, while the target
    // lies in the world and has to be converted.
    hands.Drag(Named(button)->Position().XY(), Hands::OnScreen(to));
    Pass(4);
  }
};

TEST_F(TempleTest, TheIntroIsWatchedOnlyOnceATorchIsLit) {
  // No torch is lit in the first life, so opening the level again plays the intro again and
  // reports another start.
  for (int life = 1; life <= 2; ++life) {
    Open();
    Pass(1);
    EXPECT_TRUE(*Cutscene::cutsceneActive);
    EXPECT_LT(Distance(Hero()->Position().XY(), kStart), 0.1f);
    Pass(0.3f);
    EXPECT_FALSE(*Cutscene::cutsceneActive);
    EXPECT_FALSE(Progress::Level6_WatchedIntro());
    EXPECT_EQ(StartsReported(), life);
  }
  // Puts him at the torch, after which the intro counts as watched and the next opening goes
  // straight to play.
  Hero()->object->SetPosition({15.5f, -8, 0});
  ExpectPlay();
  Open();
  EXPECT_FALSE(*Cutscene::cutsceneActive);
}

/// Its parameter is what happens in turn: a digit fetches that stone, S touches the statue, D dies and R relaunches.
class StonesTest : public TempleTest, public testing::WithParamInterface<std::string> {};

TEST_P(StonesTest, FreeTheSpiritsInAnyOrderAndAnyNumberOfTrips) {
  OpenAt(kBeforeStatue);
  // Neither a death nor a relaunch resets this count, so stones must survive both. In "2DS1RS3S"
  // the three touches expect 1, 2 and 3 stones.
  int carried = 0;
  for (const char step : GetParam()) {
    // Checked before each step, so the spirits may not count as freed until the sequence is
    // through, even when their scene was begun and broken off.
    ASSERT_FALSE(Progress::Level6_FreedSpirits());
    if (step == 'S') {
      TouchStatue();
      EXPECT_EQ(StonesShown(), carried);
    } else if (step == 'D') {
      Die();
    } else if (step == 'R') {
      Relaunch();
      OpenAt(kBeforeStatue);
    } else {
      // He is set down at the stone and then back before the statue, with two seconds at each
      // place for the pickup to happen. Digits run from 1 to 3, matching the indices 0 to 2.
      for (const Vec2 place : {kStones[step - '1'], kBeforeStatue}) {
        Hero()->object->SetPosition({place, 0});
        Pass(2);
      }
      ++carried;
    }
  }
  // The last touch must have started the scene, even if an earlier touch did so before a death or
  // relaunch cut it short. In "321SRS" it begins twice.
  ASSERT_TRUE(*Cutscene::cutsceneActive);
  Watch();
  EXPECT_TRUE(Progress::Level6_FreedSpirits());
  Pass(2);
  EXPECT_GT(The<Text>("SpiritsHint")->color.a, 0.99f);
  // A tap anywhere away from the controls puts the hint away and gives play back.
  hands.Tap(Screen::Size() * 0.8f);
  ExpectPlay();
  EXPECT_FALSE(Named("SpiritsHint")->IsActive());

  // After a relaunch the statue keeps its three stones and does not play the scene again, and the
  // spirits are now found on their button.
  Relaunch();
  OpenAt(kBeforeStatue);
  TouchStatue();
  EXPECT_FALSE(*Cutscene::cutsceneActive);
  EXPECT_EQ(StonesShown(), 3);
  EXPECT_FALSE(Named("StoneChildren")->IsActive());
  EXPECT_TRUE(Named("ButtonSpirits")->IsActive());
}

// The last two leave in the middle of the spirits' scene.
INSTANTIATE_TEST_SUITE_P(Temple, StonesTest,
                         testing::Values("S123S", "1S3SS2S", "2DS1RS3S", "23SR1DS", "3SD12RS", "321SRS", "1S2S3SDS"));

TEST_F(TempleTest, OnlyPapagenoReachesTheLeverOfTheNavesGate) {
  OpenAt({93.5f, 1.5f});
  const Vec2 lever{100.8f, 1.2f};
  RunRight(1);
  // His own tap on the lever must do nothing: three more seconds of running leave him short of the
  // gate.
  hands.Tap(Hands::OnScreen(lever));
  RunRight(3);
  EXPECT_LT(Hero()->Position().x, 96);
  Send("ButtonPapageno", lever);
  RunRight(1);
  EXPECT_GT(Hero()->Position().x, 97);
}

TEST_F(TempleTest, OnlyTheShieldCrossesTheCryptsSpikes) {
  for (const bool shielded : {false, true}) {
    OpenAt({138, -11.5f});
    // The first round goes without the shield and must end in death short of 156; the second
    // differs in this tap alone and must get past it alive.
    if (shielded) hands.Tap(The<Button_SpecialSirrel>()->Position().XY());
    hands.Steer(1);
    const bool died = PassUntil(
        [&] {
          hands.Jump();
          return *UI_HealthBar::currentHP <= 0;
        },
        4);
    // Passes when exactly one of the two is true: he dies unshielded or lives shielded.
    EXPECT_NE(died, shielded);
    EXPECT_EQ(Hero()->Position().x > 156, shielded);
  }
}

TEST_F(TempleTest, OnlyTheSpiritsMoveTheLastDoor) {
  Progress::SetChildrenDraggableEnabled();
  OpenAt(kBeforeDoor);
  for (const char* button : {"ButtonPapageno", "ButtonSpirits"}) {
    // In the second round this shows that sending Papageno left the door where it was.
    EXPECT_LT(Hero()->Position().x, 187);
    Send(button, {187, 2.5f});
    RunRight(1.2f);
  }
  EXPECT_GT(Hero()->Position().x, 189);
}

TEST_F(TempleTest, TheFinaleTakesOverTheCameraAndItsCreditsRollToTheMenu) {
  int conversations = 0;
  // The listeners are in place before the level opens, so that the first conversation and its
  // first line are counted as well.
  Count(Dialog_Presentation::DialogStarted, conversations);
  float lastBegan = 0;
  ear.Subscribe(Dialog_Presentation::DialogStarted, [&lastBegan] { lastBegan = Time::Now(); });
  std::vector<std::string> lines;
  ear.Subscribe(Dialog_Presentation::NewLineStarted, [&lines](const Line& line) { lines.push_back(line.line); });
  OpenAt({258, 3.5f});
  RunRight(1);
  ASSERT_TRUE(Camera::Main());
  EXPECT_TRUE(Camera::Main()->object->IsWithin(*Named("Terrace")));

  // The second conversation follows the first at once, and takes taps from its first line on.
  ASSERT_TRUE(PassUntil([&] { return conversations == 1; }));
  // Taps go on until the second conversation begins. The time limit keeps a stuck talk from
  // hanging the test.
  while (conversations == 1 && Time::Now() < kNever) {
    Pass(0.5f);
    hands.TapAnywhere();
  }
  ASSERT_EQ(conversations, 2);
  // One tap half a second in must bring exactly one more line, so the opening line neither
  // swallows taps nor skips ahead.
  const size_t heard = lines.size();
  Pass(0.5f);
  hands.TapAnywhere();
  EXPECT_EQ(lines.size(), heard + 1);

  // Quick taps bring Tamino's line before the company steps in for the figures seen from behind, and it stays in sight.
  const auto taminoSeenIn = [](const char* group) {
    // Both groups have a figure of Tamino, so a bubble counts for a group only if its speaker
    // stands within it, and only while it is really drawn.
    const auto bubbles = FindComponents<Dialog_BubblePlacement>();
    return std::ranges::count_if(bubbles, [&](const Ref<Dialog_BubblePlacement>& bubble) {
      return bubble->object->name == "TaminoDialog" && bubble->Get<DialogCanvasFunctions>()->IsVisible() &&
             bubble->Get<Canvas>()->IsEnabled() && bubble->speaker->IsWithin(*Named(group));
    });
  };
  while (lines.back() != "Might a lost prince stay, and help with the lamp?" && Time::Now() < kNever) {
    Pass(0.2f);
    hands.TapAnywhere();
  }
  // The company comes 2.6 s into the second conversation.
  ASSERT_LT(Time::Now() - lastBegan, 2.4f);
  EXPECT_EQ(taminoSeenIn("Visitors"), 1);
  // Waits until 2.8 s after the conversation began, just past the change of figures. If his line
  // came at 2.0 s, that is 0.8 s more.
  Pass(lastBegan + 2.8f - Time::Now());
  EXPECT_EQ(taminoSeenIn("Visitors"), 0);
  EXPECT_EQ(taminoSeenIn("Company"), 1) << "his line goes on over him";

  while (!Progress::Level6_WatchedOutro() && Time::Now() < kNever) Watch(1.1f);

  const Ref<Credits> credits = The<Credits>();
  Watch(5);  // Taps that were meant for the talk do not end the roll.
  // Five seconds of the roll are already gone, so this brings it to about its full time. A second
  // after the tap the level must still be there, and four seconds later it must be left.
  Pass(credits->time - 5);
  hands.TapAnywhere();  // Nor does one near its end: it runs its full length.
  Pass(1);
  ASSERT_EQ(Scenes::ActiveIndex(), SceneOfLevel(6));
  EXPECT_NEAR(credits->Position().y, Screen::Size().y / 2, 300);
  Pass(4);
  EXPECT_NE(Scenes::ActiveIndex(), SceneOfLevel(6));
  ExpectCompletedOnce();
}

}  // namespace
}  // namespace sirrel

/*
 * Measures, for the intros of four levels, how long after a press of the skip button the cutscene
 * ends and the screen was last black. Listeners note the times of the press and the end, a loop
 * samples the darkness tick by tick, and both spans are compared with the figures in the table.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/game_state/scene_flow/loader.h"
#include "game/story/cutscene.h"
#include "game/story/cutscene_views.h"
#include "playtest/story.h"
#include "support/level_test.h"

namespace sirrel {
namespace {

/// A level's intro, skipped early on, and the seconds from the press until play is in hand and the screen clears; and
/// what the press itself puts away, if anything.
struct Skip {
  int level;
  float moment;
  float inHand;
  float clearing;
  // Null means that nothing is checked at the press.
  const char* goneAtThePress = nullptr;
};

// GoogleTest finds this by overload and uses it to name a failing case readably.
void PrintTo(const Skip& skip, std::ostream* out) { *out << "level " << skip.level << " at " << skip.moment; }

class SkipTimesTest : public LevelTest, public testing::WithParamInterface<Skip> {
 protected:
  SkipTimesTest() : LevelTest(GetParam().level) {}

  static float Darkness() { return The<Loader>()->Get<Image>()->color.a; }
};

TEST_P(SkipTimesTest, EachIntroHandsOverAndClearsTheScreenAtItsOwnTimes) {
  double pressedAt = -1, endedAt = -1, lastBlack = -1;
  // The button is tapped twice, and only the first press starts the clock.
  ear.Subscribe(Cutscene_SkipCanvas::SkipPressed, [&] {
    if (pressedAt < 0) pressedAt = Time::Now();
  });
  ear.Subscribe(Cutscene::CutsceneEnded, [&] { endedAt = Time::Now(); });
  const char* gone = GetParam().goneAtThePress;
  bool seenATickLater = false;
  // These hands run the check after a tick of their own, so the object is looked at just once, on
  // the first tick that knows of the press.
  Hands pressing{[&] {
    Tick();
    if (gone && pressedAt >= 0 && !std::exchange(seenATickLater, true)) EXPECT_FALSE(Named(gone)->IsActive()) << gone;
  }};
  Open();
  Watch(GetParam().moment);
  ASSERT_TRUE(SkipButton());
  const Vec2 skip = SkipButton()->Middle();
  pressing.Tap(skip);
  pressing.Tap(skip);
  ASSERT_GE(pressedAt, 0);
  // Three seconds outlast the longest clearing in the table, which is two.
  for (int tick = 0; tick < 3 * Time::kTicksPerSecond; ++tick) {
    if (Darkness() == 1) lastBlack = Time::Now();
    Ticks(1);
  }
  // Times are sampled at ticks, so they may be off by a tick and a little rounding.
  EXPECT_NEAR(endedAt - pressedAt, GetParam().inHand, Time::kTick * 1.5f);
  EXPECT_NEAR(lastBlack - pressedAt, GetParam().clearing, Time::kTick * 1.5f);
  EXPECT_EQ(Darkness(), 0);
  ExpectPlay();
}

INSTANTIATE_TEST_SUITE_P(Levels, SkipTimesTest,
                         testing::Values(Skip{2, 1.5f, 0.5f, 0.5f}, Skip{3, 4.2f, 1, 1},
                                         Skip{4, 2, 0.5f, 1, "Portrait"}, Skip{5, 6, 1, 2, "PapagenoLock"}));

}  // namespace
}  // namespace sirrel

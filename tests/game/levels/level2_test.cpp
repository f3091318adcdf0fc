/*
 * Plays the second level's intro, double jump hint, tremor and closing collapse, and checks that
 * each leaves the hero free, unhurt or finished as it should. The intro runs once for each moment
 * in a list, with a skip at that moment, and must end in the same playable state. The other tests
 * open the level near the event in question, set it off by input or by raising its event, and then
 * try to set it off again.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/particles/particles.h"
#include "game/characters/locomotion/running.h"
#include "game/enemies/boss/boss_fight.h"
#include "game/game_state/game_progress.h"
#include "game/game_state/hud/health_bar.h"
#include "game/story/cutscene.h"
#include "game/story/dialog/dialog_presentation.h"
#include "support/level_test.h"

namespace sirrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Level2Test : public LevelTest {
 protected:
  Level2Test() : LevelTest(2) {}
};

class Level2IntroTest : public CutsceneMomentTest {
 protected:
  Level2IntroTest() : CutsceneMomentTest(2) {}
};

TEST_P(Level2IntroTest, EndsInPlayWheneverItIsSkipped) {
  Open();
  const bool skipped = SkipAt(GetParam());
  EXPECT_EQ(skipped, GetParam() != kNever);
  ExpectPlay();
  EXPECT_EQ(cutscenesEnded, 1);
  // A start is reported when the intro has run to its end, but not after a skip.
  EXPECT_EQ(StartsReported(), skipped ? 0 : 1);
  EXPECT_THAT(remarks, ElementsAre(HasSubstr("One hand!")));
  // A skip before Papageno's second line leaves Tamino asleep; once woken, he has cheered and stands at ease.
  const bool woken = GetParam() > 8;
  Pass(1);
  EXPECT_EQ(The<Animator>("TaminoActor")->CurrentClip(), woken ? "Idle" : "Asleep");
  EXPECT_EQ(Named("Snores")->Get<Particles>()->IsEmitting(), !woken);
  EXPECT_FALSE(Named("PapagenoActor")->IsActive());
}

// The entrance, just before the first line, Tamino's waking, the roar, the exit, the closing fade, and never.
INSTANTIATE_TEST_SUITE_P(Moments, Level2IntroTest, testing::Values(1.5f, 6.8f, 8.5f, 15.f, 20.5f, 22.5f, 300.f));

TEST_F(Level2Test, TheIntroEndsWhenItsConversationIsHeldAwayAndIsNotShownAgain) {
  Open();
  ASSERT_TRUE(PassUntil([] { return *Dialog_Presentation::dialogActive; }));
  hands.Hold(Screen::Size() / 2.f, 4);
  EXPECT_FALSE(Cutscene::cutsceneActive);
  ExpectPlay();
  EXPECT_FALSE(Named("PapagenoActor")->IsActive());

  // Opened again without a relaunch, the level must remember the intro although its conversation
  // was held away.
  Open();
  EXPECT_FALSE(Cutscene::cutsceneActive);
  EXPECT_NEAR(Hero()->Position().x, Named("PapagenoStart")->Position().x, 0.01f);
  ExpectPlay();
  EXPECT_EQ(StartsReported(), 1);
}

TEST_F(Level2Test, TheDoubleJumpHandRisesTwiceAndBeginsAgainEvenInAPause) {
  OpenAt({5, 1.1f});
  const Ref<Object> hand = Named("RisingHand");
  // With time at a standstill the hand must still move, so it cannot depend on scaled time.
  Time::SetScale(0);
  // Waits for the hand to start again from the bottom, so that the two rises, to 200 and then to
  // 400, can be timed from there.
  ASSERT_TRUE(PassUntil([&] { return hand->LocalPosition().y < 1; }, 3));
  Pass(1.25f);
  EXPECT_NEAR(hand->LocalPosition().y, 200, 0.1f);
  Pass(1.2f);
  EXPECT_NEAR(hand->LocalPosition().y, 400, 5);
}

TEST_F(Level2Test, TheTremorHoldsPapagenoOnceWhetherHeRunsOrJumpsIntoIt) {
  for (const bool jumps : {false, true}) {
    SCOPED_TRACE(jumps);
    OpenAt({430, 2.1f});
    remarks.clear();
    hands.Steer(1);
    Pass(0.2f);
    if (jumps) hands.Jump();
    ASSERT_TRUE(PassUntil([] { return *Cutscene::cutsceneActive; }, 1));
    Pass(3.1f);
    // A jump carries him further before he is held, so it is allowed 5 units more.
    EXPECT_LT(Hero()->Position().x, Named("SerpentIntro")->Position().x + (jumps ? 5 : 0));
    EXPECT_THAT(remarks, ElementsAre(HasSubstr("stomach")));
    hands.LetGo();
    ASSERT_TRUE(PassUntil([] { return !Cutscene::cutsceneActive; }));

    // Neither a later landing nor the way back through the trigger stops him again.
    hands.Steer(-1);
    hands.Jump();
    Pass(1.2f);
    EXPECT_TRUE(*PlayableCharacter_Running::canMove);
    EXPECT_FALSE(Cutscene::cutsceneActive);
  }
}

TEST_F(Level2Test, TheCollapseCompletesTheLevelOnceAndKeepsItsStardust) {
  OpenAt({98, 1.4f});
  hands.Steer(1);
  ASSERT_TRUE(PassUntil([] { return Hero()->stardustCount == 1; }, 2));
  hands.LetGo();

  BossFight_Level2_Behavior::BossFightEnded.Raise();
  // Three bites would use up a full health of 3. They come right after the fight and again during
  // the collapse, and neither time may he die.
  for (int bite = 0; bite < 3; ++bite) UI_HealthBar::TakeDamage(1);
  EXPECT_FALSE(PlayableCharacter::HasDied());
  EXPECT_EQ(Data_GameProgress::GetStardustNumber("Scene_Level2"), 1);
  Pass(2.5f);
  // The end of the fight is announced a second time, which must not start the collapse over or
  // complete the level twice.
  BossFight_Level2_Behavior::BossFightEnded.Raise();
  for (int bite = 0; bite < 3; ++bite) UI_HealthBar::TakeDamage(1);
  EXPECT_FALSE(PlayableCharacter::HasDied());
  EXPECT_NEAR(Hero()->Position().x, Named("PapagenoEnd")->Position().x, 0.1f);
  // The stardust is stored as soon as the fight ends, but the next level stays locked until the
  // collapse is over.
  EXPECT_FALSE(Data_GameProgress::GetIsLevelUnlocked(3));
  const float floor = Named("FallingFloor")->Position().y;
  Pass(0.6f);
  EXPECT_LT(Named("FallingFloor")->Position().y, floor - 1);
  ExpectCompletedOnce();
}

}  // namespace
}  // namespace sirrel

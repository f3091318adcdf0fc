#include "engine/ui/button.h"
#include "game/characters/locomotion/running.h"
#include "game/characters/shield/shield.h"
#include "game/game_state/game_progress.h"
#include "game/game_state/player_data_object.h"
#include "support/level_test.h"

namespace sirrel {
namespace {

/// Papageno must be on the HUD, and nothing of the intro be left in the world.
void ExpectOnlyTheParty(const std::function<Ref<Object>(std::string_view)>& named) {
  for (const char* name : {"QueenActor", "LadiesActor", "PapagenoActor", "PapagenoLock", "Companion", "Gift"}) {
    const Ref<Object> each = named(name);
    EXPECT_TRUE(!each->IsActive() || each->WorldScale() == Vec3{0}) << name;
  }
  EXPECT_TRUE(named("ButtonPapageno")->Get<Button>()->IsWithinReach());
  EXPECT_NEAR(Length(named("ButtonPapageno")->LocalPosition()), 0, 0.01f);
}

struct Level5IntroTest : CutsceneMomentTest {
  Level5IntroTest() : CutsceneMomentTest(5) {}
};

TEST_P(Level5IntroTest, EndsWithPapagenoInTheParty) {
  Open();
  SkipAt(GetParam());
  ExpectPlay();
  ExpectOnlyTheParty(Named);
  EXPECT_EQ(StartsReported(), 1);
  EXPECT_EQ(Hero()->Position().z, 0);
  EXPECT_NEAR(PlayerDataObject::playerData->StartingPosition().y, 1.4f, 0.1f);
}

// The Queen coming, the portrait, the Sirrel in flight, the cage, the bells in flight, the farewell, and no skip.
INSTANTIATE_TEST_SUITE_P(SkippedAt, Level5IntroTest, testing::Values(1.f, 6.f, 11.f, 16.f, 21.f, 28.f, 300.f));

class Level5Test : public LevelTest {
 protected:
  Level5Test() : LevelTest(5) {}

  /// Runs and jumps to the right until he is at `x` or dead, or the time is up. Returns whether he got there alive.
  bool Dash(float x, bool jumping = false) {
    const bool ended = PassUntil(
        [&] {
          hands.Steer(1);
          if (jumping) hands.Jump();
          return Hero()->Position().x > x || PlayableCharacter::HasDied();
        },
        6);
    hands.Steer(0);
    return ended && !PlayableCharacter::HasDied();
  }
  void SendPapageno(Vec2 to) { hands.Drag(The<Button>("ButtonPapageno")->Middle(), Hands::OnScreen(to)); }
  void PressShield() { hands.Tap(The<Button>("ShieldButton")->Middle()); }
};

TEST_F(Level5Test, OnlyPapagenoOpensTheTollGate) {
  OpenAt({24, 1.5f});
  ExpectOnlyTheParty(Named);
  EXPECT_EQ(StartsReported(), 1);
  const Vec2 lever{35.4f, 0.6f};
  EXPECT_FALSE(Dash(32, true));
  Pass(1);
  hands.Tap(Hands::OnScreen(lever));
  EXPECT_FALSE(Dash(32));
  SendPapageno(lever);
  EXPECT_TRUE(Dash(32));
}

TEST_F(Level5Test, TheShieldIsTaughtAtTheHallOfFireAndOpensIt) {
  OpenAt({188, 1.5f});
  EXPECT_FALSE(The<Button>("ShieldButton")->IsWithinReach());
  EXPECT_FALSE(Dash(195));
  EXPECT_FALSE(*PlayableCharacter_Running::canMove);
  EXPECT_TRUE(Data_GameProgress::TaminoShieldEnabled());
  PressShield();
  EXPECT_TRUE(Dash(213));
}

TEST_F(Level5Test, WithoutTheShieldTheFireCannotBeCrossed) {
  for (const bool jumping : {false, true}) {
    OpenAt({195.2f, 1.5f});
    EXPECT_FALSE(Dash(210.5f, jumping));
    EXPECT_TRUE(PlayableCharacter::HasDied());
  }
}

TEST_F(Level5Test, TheLessonDoesNotHoldHimWhileTheShieldCools) {
  Data_GameProgress::SetTaminoShieldEnabled();
  OpenAt({188, 1.5f});
  PressShield();
  Pass(7);
  EXPECT_TRUE(Dash(195));
}

TEST_F(Level5Test, TheSunGateCompletesTheLevelOnce) {
  OpenAt({423, -1.5f});
  ASSERT_TRUE(Dash(425.8f));
  for (const float way : {-1.0f, 1.0f}) {
    hands.Steer(way);
    Pass(0.15f);
  }
  ExpectCompletedOnce();
}

}  // namespace
}  // namespace sirrel

/*
 * Plays the forest level from its intro through the trunks, the lift and the serpent chase to the
 * outro, with simulated input and a hero who is put where a test needs him. A test reaches a stage
 * by opening the level at a place, or by storing the intro and the encounter as watched, which
 * makes the level open in mid-chase. It then waits for an event and reads the state that
 * cutscenes, movement and health share.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/body.h"
#include "engine/scene/scenes.h"
#include "game/characters/locomotion/running.h"
#include "game/characters/projectiles/projectile.h"
#include "game/enemies/chase/chase_serpent.h"
#include "game/game_state/game_progress.h"
#include "game/game_state/hud/health_bar.h"
#include "game/game_state/player_data_object.h"
#include "game/story/cutscene.h"
#include "game/world/lever/lever.h"
#include "support/fingers.h"
#include "support/level_test.h"

namespace sirrel {
namespace {

class ForestTest : public LevelTest {
 protected:
  static constexpr Vec2 kOnTheLastLift{239.5f, 1.5f};

  ForestTest() : LevelTest(1) {}

  static Ref<SerpentChase_SerpentBehavior> Serpent() { return The<SerpentChase_SerpentBehavior>(); }
  // The search takes in everything, because the lever is also examined after it has been disabled.
  static Ref<Interactive_Lever> LastLever() { return FindComponents<Interactive_Lever>(Search::ALL).back(); }
  void TouchTheLever() { hands.Tap(Hands::OnScreen(LastLever()->Position().XY() + Vec2{0, 0.5f})); }

  /// Opens the level as it is after a death in the chase.
  void RestartInTheChase() {
    // Both flags have to be stored before the level opens, as they decide how it begins.
    Data_GameProgress::Level1_SetWatchedIntro();
    Data_GameProgress::Level1_SetWatchedSerpentEncounter();
    Open();
  }

  /// Puts the hero somewhere else, and the camera with him.
  static void CarryHeroTo(Vec2 place) {
    Hero()->object->SetPosition({place.x, place.y, 0});
    // The camera is moved at once and does not have to catch up: a hero at 280 puts it at 277, and
    // its depth is kept. The serpent takes its place from the camera, so moving the hero alone
    // would leave it far behind.
    Camera::Main()->object->SetPosition({place.x - 3, place.y + 1.5f, Camera::Main()->Position().z});
  }
};

TEST_F(ForestTest, TheIntroCountsOnlyOnceItHasRunToItsEnd) {
  Open();
  EXPECT_NEAR(Camera::Main()->Position().y, 40, 0.1f);
  // He is steered all through the intro and must not move. After eleven seconds the intro is
  // broken off by the relaunch, so it plays again, and only the third opening goes without it.
  hands.Steer(1);
  Pass(11);
  EXPECT_NEAR(Hero()->Position().x, -22.82f, 0.01f);
  EXPECT_FALSE(Data_GameProgress::Level1_WatchedIntro());

  Relaunch();
  Open();
  ExpectPlay();
  EXPECT_EQ(StartsReported(), 1);

  Relaunch();
  Open();
  EXPECT_FALSE(*Cutscene::cutsceneActive);
  EXPECT_LT(Distance(Hero()->Position().XY(), {-3.5f, -3.3f}), 0.1f);
  ExpectPlay();
  EXPECT_EQ(StartsReported(), 1);
}

TEST_F(ForestTest, TheHollowTrunkIsSeeThroughOnlyWhileHeIsBehindIt) {
  OpenAt({155, 7});
  const Ref<Sprite> trunk = The<Sprite>("HollowTrunk");
  EXPECT_FLOAT_EQ(trunk->color.a, 0.4f);
  CarryHeroTo({140, 7});
  Pass(1.5f);
  EXPECT_FLOAT_EQ(trunk->color.a, 1);
}

// At 8 units a second he is at x = 10 after 1.5 seconds, long past the trunk, so the fade has to
// finish without him.
TEST_F(ForestTest, ATrunkThatFadesFullyGoesEvenIfHeOnlyBrushesIt) {
  Play(R"(
- {name: Trunk, Sprite: {picture: forest/stump}, BoxCollider: {trigger: true}, TreeTrunkPuzzle_Transparency: {isFullFade: true}}
- {tag: PlayableCharacter, at: [-2, 0], Body: {type: kinematic, velocity: [8, 0]}, BoxCollider: {}}
)");
  Pass(1.5f);
  EXPECT_FALSE(Named("Trunk"));
}

// The cutscene ends only at the top, so a lift that left without him would hold him for good.
TEST_F(ForestTest, TheLastLeverAnswersOnlyToARider) {
  for (float x = 237; x < 243.2f; x += 0.4f) {
    Relaunch();
    // An earlier pass of the loop may have stored the encounter, which would open the level in
    // mid-chase.
    Data_GameProgress::DeleteLevel1Progress();
    OpenAt({x, 1.5f});
    TouchTheLever();
    Pass(0.2f);
    // From some of these places the lever does not answer, which is fine. Where it does, the chase
    // must begin within 15 seconds.
    if (!Cutscene::cutsceneActive) continue;
    EXPECT_TRUE(PassUntil([] { return Serpent()->startedChase; }, 15)) << "from " << x;
  }
}

TEST_F(ForestTest, TheSerpentMakesItsEntranceBeforeAnotherCameraAndThenLetsHimRun) {
  OpenAt(kOnTheLastLift);
  const Ref<Camera> usual = Camera::Main();
  TouchTheLever();
  ASSERT_TRUE(PassUntil([&] { return Camera::Main() != usual; }));
  EXPECT_TRUE(*Cutscene::cutsceneActive);
  EXPECT_FALSE(*PlayableCharacter_Running::canMove);
  // The encounter is stored at its end, so whoever leaves during the entrance sees it again.
  EXPECT_FALSE(Data_GameProgress::Level1_WatchedSerpentEncounter());

  Watch();
  EXPECT_EQ(Camera::Main(), usual);
  EXPECT_EQ(cutscenesEnded, 1);
  EXPECT_TRUE(*PlayableCharacter_Running::canMove);
  EXPECT_TRUE(Data_GameProgress::Level1_WatchedSerpentEncounter());
  Pass(2);
  EXPECT_EQ(*UI_HealthBar::currentHP, 3) << "he needs time to read that he should run";
  EXPECT_FALSE(remarks.empty());
}

TEST_F(ForestTest, WhoeverStandsStillIsCaughtAndBeginsAgainInMidChase) {
  OpenAt(kOnTheLastLift);
  TouchTheLever();
  const Ref<PlayableCharacter> first = Hero();
  ASSERT_TRUE(PassUntil([&] { return first->IsDead(); }, 20));
  Ticks(1);
  EXPECT_EQ(Serpent()->Get<Body>()->velocity, Vec2{});

  // The reference to the first hero goes empty when the level is opened again, which marks the
  // restart.
  ASSERT_TRUE(PassUntil([&] { return !first; }));
  Pass(4);
  EXPECT_TRUE(Serpent()->startedChase);
  EXPECT_FALSE(*Cutscene::cutsceneActive);
  EXPECT_NEAR(Hero()->Position().x, Named("TaminoRestart")->Position().x, 0.1f);
  EXPECT_EQ(*UI_HealthBar::currentHP, 3) << "the black screen must not eat up his head start";
  // The lift is already up and its lever dead, so the entrance cannot be started a second time.
  EXPECT_FALSE(LastLever()->IsEnabled());
  EXPECT_NEAR(LastLever()->Position().y, 11, 0.01f);
}

TEST_F(ForestTest, WalkingBackToTheLiftDoesNotStartTheEntranceAgain) {
  RestartInTheChase();
  const Ref<Camera> usual = Camera::Main();
  PressKey(KeyboardKey::LEFT);
  // He is held for a moment at the lift and must be free again within 1.2 seconds, without a
  // change of camera.
  ASSERT_TRUE(PassUntil([] { return !PlayableCharacter_Running::canMove; }));
  EXPECT_TRUE(PassUntil([] { return *PlayableCharacter_Running::canMove; }, 1.2f));
  EXPECT_EQ(Camera::Main(), usual);
}

TEST_F(ForestTest, TheSerpentKeepsUpWithTheCameraAndItsFireballSoonBursts) {
  PressKey(KeyboardKey::RIGHT);  // A player keeps it down through the restart.
  RestartInTheChase();
  Pass(2);
  CarryHeroTo({280, 14.5f});
  Pass(0.3f);
  EXPECT_NEAR(Serpent()->Position().x, Camera::Main()->Position().x - 3, 0.15f);

  ASSERT_TRUE(PassUntil([] { return static_cast<bool>(The<Projectile>()); }));
  EXPECT_EQ(The<Projectile>()->movementVector, (Vec2{5, 0}));
  EXPECT_TRUE(PassUntil([] { return !The<Projectile>(); }, 4));
}

TEST_F(ForestTest, ARiseToBelowTheSerpentEndsAtOnce) {
  RestartInTheChase();
  // The target lies below the serpent, so a rise that waited to reach it from beneath would never
  // end.
  Serpent()->ChangeYPosition(0);
  Ticks(2);
  EXPECT_EQ(Serpent()->Get<Body>()->velocity.y, 0);
}

TEST_F(ForestTest, EvenALeapIntoTheOutroEndsUnhurtAndCompletesTheLevelOnce) {
  RestartInTheChase();
  Pass(2);
  CarryHeroTo({355, 19.9f});
  hands.Steer(1);
  ASSERT_TRUE(PassUntil([] { return Hero()->Position().x > 358; }));
  hands.Jump();
  // The stick stays pushed through these nine seconds, so the outro has to overrule the player to
  // bring him to his mark.
  Pass(9);
  hands.LetGo();
  EXPECT_EQ(Camera::Main()->object->name, "OutroCamera");
  EXPECT_LT(Distance(Hero()->Position(), Named("TaminoStop")->Position()), 0.35f);
  EXPECT_EQ(*UI_HealthBar::currentHP, 3);
  ExpectCompletedOnce();
}

}  // namespace
}  // namespace sirrel

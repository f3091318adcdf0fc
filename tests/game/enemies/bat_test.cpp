/*
 * Checks when a bat attacks, forgets, bobs or wanders, when its touch hurts, and how streams and
 * boss fights send bats out. Tests move the character about with Put and then watch events,
 * projectiles, positions and the number of living bats. Where bats could strike for long, the
 * character is made invincible so that hits do not end the scene.
 */
#include "game/enemies/bat/bat.h"

#include "enemy_test.h"
#include "engine/graphics/camera.h"
#include "game/enemies/bat/bat_controllers.h"
#include "game/enemies/boss/boss_fight.h"
#include "game/enemies/projectiles/hostile_projectile.h"

namespace sirrel {
namespace {

using BatTest = EnemyTest;

size_t Bats() { return FindComponents<Enemy_StingyBat>().size(); }

TEST_F(BatTest, ItForgetsACharacterAboveItInsteadOfStinging) {
  Enter("ladies", kMeadow);
  Put({0, 6});
  const Ref<Enemy> bat = Place("bat", {5, 5})->Get<Enemy>();
  int forgot = 0;
  Count(bat->EnemyForgotPlayer, forgot);
  // A single forgetting, with no sting thrown in 4 s, shows that it gave up the character one unit
  // above it.
  EXPECT_FALSE(PassUntil([] { return static_cast<bool>(FindTagged("Projectile")); }, 4));
  EXPECT_EQ(forgot, 1);
}

TEST_F(BatTest, AnAttackThatAStunCutShortThrowsNothingLater) {
  Enter("tamino", kMeadow);
  UI_HealthBar::invincible = true;
  const Ref<Enemy_StingyBat> bat = Place("bat", {6, 5})->Get<Enemy_StingyBat>();
  int attacks = 0;
  int throws = 0;
  Count(bat->AttackInitiated, attacks);
  Count(The<AnimationController_Bat>()->ShouldThrowSting, throws);
  ASSERT_TRUE(PassUntil([&] { return attacks == 1; }, 1));
  bat->BecomeStunned();
  size_t most = 0;
  ASSERT_TRUE(PassUntil(
      [&] {
        // The highest number seen at one time is kept, since a sting left over from the stunned
        // attack could be gone again by the end. Two attacks begin, but only one throws.
        most = std::max(most, FindComponents<Projectile_Enemy>().size());
        return throws == 1 && FindComponents<Projectile_Enemy>().empty();
      },
      12));
  EXPECT_EQ(attacks, 2);
  EXPECT_EQ(most, 1u);
}

TEST_F(BatTest, ItBobsInPlaceUntilItsFirstAttackOrStunAndThenWandersForGood) {
  for (const bool stun : {false, true}) {
    SCOPED_TRACE(stun ? "stunned" : "attacked");
    Relaunch();
    Enter("tamino", kMeadow + "- {use: enemies/bat, at: [6, 5], with: {notice: [4, 4]}}\n");
    UI_HealthBar::invincible = true;
    const Ref<Enemy_StingyBat> bat = The<Enemy_StingyBat>();
    const Vec3 start = bat->Position();
    float lowest = start.y, highest = start.y;
    // For 6 s its x must not change at all, while its height swings between the start and half a
    // unit above.
    EXPECT_FALSE(PassUntil(
        [&] {
          lowest = std::min(lowest, bat->Position().y);
          highest = std::max(highest, bat->Position().y);
          return bat->Position().x != start.x;
        },
        6));
    EXPECT_NEAR(lowest, start.y, 0.01f);
    EXPECT_NEAR(highest, start.y + 0.5f, 0.01f);

    if (stun) {
      bat->BecomeStunned();
      ASSERT_TRUE(PassUntil([&] { return !bat->stunned; }, 3.1f));
    } else {
      // Standing below it draws an attack; going away until he is forgotten makes sure that what
      // follows is wandering and not a chase.
      Put({6, 1.45f});
      ASSERT_TRUE(PassUntil([] { return static_cast<bool>(FindTagged("Projectile")); }, 2));
      Put({-2, 1.45f});
      ASSERT_TRUE(PassUntil([&] { return !bat->HasNoticedPlayer(); }, 6));
    }
    // The camera leaves it and comes back, which wakes no bob.
    Put({-38, 1.45f});
    Pass(3);
    Put({-2, 1.45f});
    Pass(1);
    const float x = bat->Position().x;
    EXPECT_TRUE(PassUntil([&] { return std::abs(bat->Position().x - x) > 0.2f; }, 5));
  }
}

TEST_F(BatTest, ATouchHurtsAtOnceAndOnceMoreASecondLaterThoughItIsOverAndRenewed) {
  Enter("ladies", kMeadow);
  const Ref<Object> bat = Place("boss_bat", {9, 2});
  // The bat touches her at 1.3 units and is clear of her at 9. Two touches within 20 ticks count
  // as one hit; the second hit comes later, and no third follows in 3 s.
  for (const float x : {1.3f, 9.0f, 1.3f, 9.0f}) {
    bat->SetPosition(Hero()->Position() + Vec3{x, 0, 0});
    Ticks(5);
    EXPECT_EQ(HitsTaken(), 1);
  }
  Pass(3);
  EXPECT_EQ(HitsTaken(), 2);
}

TEST_F(BatTest, TheLadiesFlyThroughAHoveringBat) {
  Enter("ladies", kMeadow + "- {use: enemies/bat, at: [4, 2], with: {notice: 0.1}}\n");
  Steer(1, 0, 1.5f);
  EXPECT_GT(Soles().x, 6);
  EXPECT_EQ(HitsTaken(), 0);
}

TEST_F(BatTest, AStreamCrossesTheScreenThroughRockAndDriesUpOutsideItsZone) {
  Enter("ladies", kMeadow + Block("-8, 5", "3, 30") + "- {use: enemies/bat_stream, at: [14, 5]}\n");
  UI_HealthBar::invincible = true;
  EXPECT_EQ(Bats(), 0u);
  Put({5, 3});
  Pass(2);
  EXPECT_EQ(Bats(), 3u);
  // At x 0 she is out of the zone: no fourth bat comes, and the three under way fly on until they
  // vanish.
  Put({0, 3});
  Pass(1);
  EXPECT_EQ(Bats(), 3u);
  EXPECT_TRUE(PassUntil([] { return Bats() == 0; }, 12));
}

TEST_F(BatTest, AnArenaSendsBatsAlongItsPathsOnlyDuringTheFight) {
  std::string arena = "- BossFight_BatSpawner: {bossBat: enemies/boss_bat}\n";
  for (const char number : std::string("12345")) {
    arena += std::string("- TweenPath: {pathName: bossBatPath") + number + ", points: [[-5, 8], [5, 9], [20, 8]]}\n";
  }
  Enter("ladies", kMeadow + arena);
  BossFight_Level2_Behavior::BossFightStarted.Raise();
  Pass(6.2f);
  const size_t sent = Bats();
  EXPECT_GE(sent, 2u);
  BossFight_Level2_Behavior::BossFightEnded.Raise();
  Pass(7);
  // The number is unchanged 7 s after the end, so none followed; the bats already sent finish
  // their flight within the next 8.1 s.
  EXPECT_EQ(Bats(), sent);
  EXPECT_TRUE(PassUntil([] { return Bats() == 0; }, 8.1f));
}

}  // namespace

}  // namespace sirrel

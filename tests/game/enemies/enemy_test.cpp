/*
 * Checks what the kinds of enemy share: health and hearts, death and its stardust, noticing and
 * forgetting, stuns and cancelled attacks. Several tests go through a table of kinds and relaunch
 * before each row, so that nothing carries over from the last one. Damage is dealt either by
 * arrows through ShootDown or directly through TakeDamage.
 */
#include "enemy_test.h"

#include "engine/physics/collider.h"
#include "game/characters/projectiles/projectile.h"
#include "game/enemies/death_burst.h"
#include "game/enemies/hearts.h"
#include "game/enemies/stun_marker.h"

namespace sirrel {
namespace {

TEST_F(EnemyTest, EachKindFallsToArrowsAndLeavesItsStardustWithinReach) {
  const auto meadowWith = [](const std::string& kind) {
    return kMeadow + "- {name: " + kind + ", use: enemies/" + kind + ", at: [20, 2.6], with: {stardust: 7}}\n";
  };
  for (const char* kind : {"blob", "spitter", "spider", "bat"}) {
    SCOPED_TRACE(kind);
    Relaunch();
    Enter("tamino", meadowWith(kind));
    UI_HealthBar::invincible = true;
    Put({13, 1.45f});
    ASSERT_TRUE(ShootDown(Named(kind)));
    const Ref<Collectable_Stardust> drop = The<Collectable_Stardust>();
    ASSERT_TRUE(drop);
    EXPECT_EQ(drop->stardustID, 7);
    Pass(2);
    EXPECT_FALSE(The<Enemy_DeathExplosion>());
    hands.Steer(1);
    EXPECT_TRUE(PassUntil([&] {
      // The drop may hang above his head, so he jumps whenever he is within one unit of it
      // sideways.
      if (std::abs(drop->Position().x - Hero()->Position().x) < 1) hands.Jump();
      return drop->IsTaken();
    }));
  }
}

TEST_F(EnemyTest, AHitFlashesAndDimsAHeartAndOnlyTheFatalOneKills) {
  Enter("tamino", kMeadow);
  const Ref<Enemy> blob = Place("blob", {11, 1.4f})->Get<Enemy>();
  std::string heard;
  ear.Subscribe(blob->DamageTaken, [&] { heard += "hit "; });
  ear.Subscribe(blob->EnemyDied, [&] { heard += "died "; });
  const Ref<Object> hearts = The<Enemy_Health>()->object;

  blob->TakeDamage(1);
  EXPECT_EQ(blob->spriteAnimation->shader, Shader::FLAT);
  // Children 0 to 2 are the three hearts, and the first point lost dims the last of them.
  EXPECT_EQ(hearts->Child(2)->Get<Sprite>()->color.a, 0.3f);
  EXPECT_EQ(hearts->Child(1)->Get<Sprite>()->color.a, 1);
  Pass(0.15f);
  EXPECT_EQ(blob->spriteAnimation->shader, Shader::NORMAL);

  // These 2 points use up the health left after the first hit, 3 - 1 - 2 = 0; the blow after that
  // must not raise a second death.
  blob->TakeDamage(2);
  blob->TakeDamage(1);
  EXPECT_EQ(heard, "hit died hit ");
  EXPECT_TRUE(PassUntil([&] { return !blob; }, 1));
  EXPECT_FALSE(The<Collectable_Stardust>()) << "it was given no id";
}

TEST_F(EnemyTest, TheCharacterIsForgottenFiveSecondsAfterLastLeaving) {
  Enter("tamino", kMeadow);
  UI_HealthBar::invincible = true;
  const Ref<Enemy> spider = Place("spider", {8, 5})->Get<Enemy>();
  // At 0 he is in its sight and at -4 out of it. Two absences of 4 s do not add up, because the
  // return between them starts the 5 s anew; only the last, 4 + 1.1 = 5.1 s, is long enough.
  for (const float x : {0.0f, -4.0f, 0.0f, -4.0f}) {
    Put({x, 1.45f});
    Pass(4);
    EXPECT_TRUE(spider->HasNoticedPlayer());
  }
  Pass(1.1f);
  EXPECT_FALSE(spider->HasNoticedPlayer());
}

TEST_F(EnemyTest, AStunOrDeathInTheWindUpCancelsTheAttack) {
  const std::pair<std::string, Vec2> cases[] = {
      {"blob", {1.4f, 1.25f}}, {"spitter", {5, 1.95f}}, {"spider", {3, 4}}, {"bat", {3, 4}}};
  for (const auto& [kind, at] : cases) {
    for (const bool kill : {false, true}) {
      SCOPED_TRACE(kind + (kill ? " killed" : " stunned"));
      Relaunch();
      Enter("tamino", kMeadow);
      const Ref<Enemy> enemy = Place(kind, at)->Get<Enemy>();
      Pass(0.3f);
      kill ? enemy->TakeDamage(enemy->health) : enemy->BecomeStunned();
      // A killed enemy is waited for until it is gone, a stunned one until the stun ends; the
      // further 1.5 s leave time for a blow that was not cancelled to land.
      ASSERT_TRUE(PassUntil([&] { return !enemy || (!kill && !enemy->stunned); }));
      Pass(1.5f);
      EXPECT_EQ(HitsTaken(), 0);
      // Nothing was thrown; a stunned spider's ball hangs on where it was spun.
      const auto shots = FindComponents<Projectile>();
      EXPECT_EQ(shots.size(), kind == "spider" && !kill ? 1 : 0);
      for (const Ref<Projectile>& shot : shots) {
        EXPECT_FALSE(shot->Get<Collider>()->IsEnabled());
        // A parent and a disabled collider mean that the ball was never let go.
        EXPECT_TRUE(shot->object->Parent());
      }
    }
  }
}

TEST_F(EnemyTest, TheStarsOfAStunCircleHalfAUnitOverEveryKindsOriginAboutItsHead) {
  // The blob's, the spitter's and the target's origins are near the top of the figure, so the stars ring over it. The
  // bat's, the spider's and the bird's are the middle of the body, where shots aim and a finger holds it, so the stars
  // ring its upper half, about the head.
  struct Case {
    std::string kind;
    Vec2 at;
    bool over;
  };
  const Case cases[] = {{"enemies/blob", {8, 1.2f}, true},
                        {"enemies/spitter", {8, 1.9f}, true},
                        {"enemies/training_target", {8, 2.4f}, true},
                        {"enemies/spider", {8, 6}, false},
                        {"enemies/bat", {8, 6}, false},
                        {"palace/bird", {8, 3}, false}};
  for (const auto& [kind, at, over] : cases) {
    SCOPED_TRACE(kind);
    Relaunch();
    Enter("tamino", kMeadow);
    const Ref<Enemy> enemy = Template(kind).Spawn({.at = Vec3{at, 0}})->GetInChildren<Enemy>();
    const Ref<WorldObject_Stunned> marker = enemy->GetInChildren<WorldObject_Stunned>();
    ASSERT_TRUE(marker);
    Ticks(1);
    const float height = enemy->Position().y + 0.5f;
    const Rect figure = enemy->object->Find("Figure")->Get<Sprite>()->RestBounds();
    if (over) {
      EXPECT_LT(figure.max.y, height);
      // The ring's centre is at height and its half height is 0.3, so with an origin at y 1.2 the
      // figure's top must lie between 1.4 and 1.7.
      EXPECT_GT(figure.max.y, height - 0.3f) << "the stars touch the head at the bottom of their round";
    } else {
      EXPECT_GT(height, figure.Centre().y);
      EXPECT_LT(height, figure.max.y);
    }
    enemy->BecomeStunned();
    for (int tick = 0; tick < 20; ++tick) {
      Ticks(1);
      const Vec2 centre = enemy->Position().XY() + Vec2{0, 0.5f};
      for (int i = 0; i < marker->object->ChildCount(); ++i) {
        const Vec2 off = marker->object->Child(i)->Position().XY() - centre;
        // Dividing by the half axes 0.5 and 0.3 turns the ellipse into a unit circle: offsets
        // {0.5, 0} and {0, 0.3} both give length 1.
        EXPECT_NEAR(Length(Vec2{off.x / 0.5f, off.y / 0.3f}), 1, 0.01f) << "star " << i << " at tick " << tick;
      }
    }
  }
}

TEST_F(EnemyTest, ACreatureFarFromTheCameraGoesOnPatrolling) {
  for (const char* kind : {"blob", "spitter", "spider"}) {
    SCOPED_TRACE(kind);
    Relaunch();
    Enter("tamino", kMeadow + "- {use: enemies/" + kind + ", at: [34, 2.6]}\n");
    const Ref<Object> creature = The<Creature>()->object;
    // This second lets a fall from the starting height end before movement is measured; otherwise
    // the drop itself could pass for a patrol.
    Pass(1);
    const Vec3 start = creature->Position();
    EXPECT_TRUE(PassUntil([&] { return Length(creature->Position() - start) > 0.3f; }, 8));
  }
}

TEST_F(EnemyTest, ABarricadeBlocksTheWayUntilItIsShot) {
  Enter("tamino", kMeadow + "- {use: enemies/barricade, at: [5, 1.7]}\n");
  Steer(1, 0, 1.5f);
  // Unhindered, 1.5 s would take him over 9 units, well past the barricade at 5.
  EXPECT_LT(Soles().x, 4.5f);
  ASSERT_TRUE(ShootDown(Named("Barricade"), 0.5f));
  Steer(1, 0, 1);
  EXPECT_GT(Soles().x, 7);
}

TEST_F(EnemyTest, ATrainingTargetCanBeBeatenAgainAndAgain) {
  Enter("papageno", kMeadow + "- {use: enemies/training_target, at: [6, 2.4]}\n");
  int deaths = 0;
  Count(The<Enemy>()->EnemyDied, deaths);
  // ShootDown reports false because the target is still there after 12 s, yet at least two deaths
  // were raised, so it recovers from being beaten.
  EXPECT_FALSE(ShootDown(Named("TrainingTarget"), 12));
  EXPECT_GE(deaths, 2);
}

}  // namespace

}  // namespace sirrel

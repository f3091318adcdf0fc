/*
 * Checks how the blob bites, turns, patrols and chases, and that ledges and arena markers bound
 * its way. Tests place it near or far from the character, call NoticePlayer where a chase must not
 * wait for its own notice, and read its position, its events and the hits taken.
 */
#include "game/enemies/blob/blob.h"

#include "enemy_test.h"
#include "game/characters/facing.h"
#include "game/enemies/blob/bite.h"
#include "game/story/cutscene.h"
#include "game/world/hazards/constant_force.h"

namespace sirrel {
namespace {

using BlobTest = EnemyTest;

TEST_F(BlobTest, ItDiesBeforeItReachesSomeoneWhoStandsAndShoots) {
  for (const std::string character : {"tamino", "papageno"}) {
    Relaunch();
    Enter(character, kMeadow);
    EXPECT_TRUE(ShootDown(Place("blob", {7, 1.4f}))) << character;
    EXPECT_EQ(HitsTaken(), 0) << character;
  }
}

TEST_F(BlobTest, ItBitesOncePerWindUpAndMissesSomeoneWhoHasLeft) {
  Enter("tamino", kMeadow);
  Place("blob", {5, 1.4f});
  ASSERT_TRUE(PassUntil([] { return HitsTaken() == 1; }));
  Pass(0.45f);
  // Out of the jaws and in again, during the next wind-up.
  for (const float x : {-3.0f, 0.0f}) {
    Put({x, 1.45f});
    Ticks(2);
  }
  // Leaving and coming back within one wind-up still brings a single bite, which is the second
  // hit, about 1.1 s after the first. He walks off during the wind-up after that, and it hits
  // nothing.
  Pass(0.65f);
  EXPECT_EQ(HitsTaken(), 2);
  Pass(0.25f);
  Steer(-1, 0, 1);
  EXPECT_EQ(HitsTaken(), 2);
}

TEST_F(BlobTest, ItTurnsToTheCharacterOnlyToWindUpAndOtherwiseFacesTheWayItMoves) {
  // It never notices him, so that nothing but the bite makes it turn.
  Enter("tamino", kMeadow + "- {use: enemies/blob, at: [-4, 1.2], with: {notice: [0.1, 0.1]}}\n");
  UI_HealthBar::invincible = true;
  const Ref<Object> blob = Named("Blob");
  bool windingUp = false;
  ear.Subscribe(The<SharpteethBlob_Attack>()->AttackInitiated, [&] { windingUp = true; });
  ear.Subscribe(The<SharpteethBlob_Attack>()->BlobBit, [&] { windingUp = false; });
  // He stands to its right while its idle look is to the left, so a turn towards him outside a
  // wind-up would show.
  Put({-2.5f, 1.45f});
  int windUpTicks = 0;
  int standingTicks = 0;
  for (int tick = 0; tick < 240; ++tick) {
    const bool before = windingUp;
    Ticks(1);
    if (windingUp != before) continue;  // It turns in the next frame.
    const float velocity = blob->Get<Body>()->velocity.x;
    if (windingUp) {
      ++windUpTicks;
      EXPECT_FALSE(FacesLeft(*blob)) << "winding up, at tick " << tick;
    } else if (velocity == 0) {
      ++standingTicks;
      EXPECT_TRUE(FacesLeft(*blob)) << "standing, at tick " << tick;
    } else {
      EXPECT_EQ(FacesLeft(*blob), velocity < 0) << "moving, at tick " << tick;
    }
  }
  // Without these counts the loop would pass even if the blob never wound up or never stood still.
  EXPECT_GT(windUpTicks, 0);
  EXPECT_GT(standingTicks, 0);
}

TEST_F(BlobTest, APatrolCarriedPastItsMarkEndsThere) {
  Enter("tamino", kMeadow);
  const Ref<Object> blob = Place("blob", {-20, 1.4f});
  int starts = 0;
  Count(blob->Get<Enemy_SharptheethBlob>()->StartedMovement, starts);
  ASSERT_TRUE(PassUntil([&] { return starts == 1; }, 4));
  // It takes no decisions in a cutscene, and walks on well past any mark within its patrol.
  Cutscene::cutsceneActive = true;
  Pass(4);
  Cutscene::cutsceneActive = false;
  Ticks(3);
  const float stop = blob->Position().x;
  // If it turned back for the mark it has passed, its x would change in this half second.
  Pass(0.5f);
  EXPECT_NEAR(blob->Position().x, stop, 0.01f);
  EXPECT_EQ(starts, 1);
}

TEST_F(BlobTest, ItChasesOverSlopesAndSeams) {
  // The block spans x 7 to 13 with its top at 3, level with the ground that ends at x 7; the blob
  // crosses that seam and then the slope down to x 2.
  Enter("tamino", Ground("[-40, 0], [2, 0], [6, 3], [7, 3], [7, -5]") + Block("10, 2.5", "6, 1"));
  const Ref<Enemy> blob = Place("blob", {9, 4.25f})->Get<Enemy>();
  blob->NoticePlayer(Hero()->object);
  EXPECT_TRUE(PassUntil([] { return HitsTaken() == 1; }, 6));
}

TEST_F(BlobTest, NeitherAChaseNorAShoveTakesItOffItsLedge) {
  Enter("tamino", kMeadow + Block("7, 3", "5, 1"));
  const Ref<Enemy> blob = Place("blob", {7, 4.8f})->Get<Enemy>();
  for (int second = 0; second < 20; ++second) {
    // From the tenth second on a force pushes it left, towards him, where the ledge ends at x 4.5.
    // On the meadow its y would be about 1.4, far below the 4 that is asked for.
    if (second == 10) blob->object->Add<WorldObject_AddConstantForce>()->force = {-10, 0};
    blob->NoticePlayer(Hero()->object);
    Pass(1);
    ASSERT_GT(blob->Position().y, 4) << "after " << second << " s";
  }
}

TEST_F(BlobTest, AnArenaBlobRoamsBetweenItsMarkersAndDropsNothing) {
  Enter("papageno", kMeadow + R"(
- {name: Left, at: [14, 0]}
- {name: Right, at: [17, 0]}
- {use: enemies/arena_blob, at: [12, 1.4], Enemy_SharptheethBlob: {minPos: Left, maxPos: Right, stardustID: 2}}
)");
  Pass(5);
  const Ref<Enemy> blob = The<Enemy>();
  // The markers at 14 and 17 have their middle at 15.5, so the check allows x 13.9 to 17.1 and
  // would fail at its starting place, 12.
  EXPECT_NEAR(blob->Position().x, 15.5f, 1.6f);
  blob->TakeDamage(3);
  EXPECT_TRUE(PassUntil([&] { return !blob; }, 1));
  EXPECT_FALSE(The<Collectable_Stardust>());
}

}  // namespace

}  // namespace sirrel

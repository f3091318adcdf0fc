/*
 * Puts the character among thorns, spikes, drops, platforms, rocks and barriers and checks health,
 * place and what is left standing. Each test enters a small level written as text, steers the hero
 * or sets him down at a point, and lets time pass. Full health is 3, so the expected values count
 * the hits taken. Several waits end just before or just after a change, so their lengths and order
 * carry the test.
 */
#include "game/characters/camera/camera_follow.h"
#include "game/characters/locomotion/flying.h"
#include "game/characters/shield/shield.h"
#include "game/enemies/enemy.h"
#include "game/game_state/game_progress.h"
#include "game/game_state/hud/health_bar.h"
#include "game/world/checkpoint_torch.h"
#include "game/world/hazards/player_killer.h"
#include "support/character_test.h"

namespace sirrel {
namespace {

class HazardTest : public CharacterTest {
 protected:
  static float Health() { return UI_HealthBar::currentHP; }
  void Jump() {
    hands.Jump();
    Pass(1.2f);
  }
  // The first wait holds the duck long enough to drop through a platform that allows it; the
  // second lets him land.
  void Duck() {
    hands.Duck(true);
    Pass(0.3f);
    hands.Duck(false);
    Pass(0.7f);
  }
};

TEST_F(HazardTest, ThornsHurtWhileHeStaysAndOnceMoreAfterHeHasLeft) {
  Enter("tamino", kMeadow + "- {use: world/thorns, at: [2, 0], with: {width: 1}}\n");
  hands.Steer(1);
  ASSERT_TRUE(PassUntil([] { return Hero()->Position().x > 3.4f; }));  // Across them in less than half a second.
  hands.Steer(0);
  // 3 to 2 is the hit on entering. The next one comes from the beat begun then, though he has
  // left, and no third follows.
  EXPECT_EQ(Health(), 2);
  Pass(3);
  EXPECT_EQ(Health(), 1);

  Hero()->object->SetPosition({2.5f, 1.5f, 0});
  EXPECT_TRUE(PassUntil([] { return Health() == 0; }, 4));
}

TEST_F(HazardTest, ThornsKeepOneBeatWhenHeStepsOutAndBackIn) {
  Enter("tamino", kMeadow + "- {use: world/thorns, at: [2, 0], with: {width: 1}}\n");
  const auto place = [](float x) { Hero()->object->SetPosition({x, 1.4f, 0}); };
  place(2.5f);
  Pass(0.1f);
  place(6);
  Pass(0.1f);
  // Second entry, at 0.2 s. The check at 0.7 s finds no hit left over from the first; the last hit
  // has to come by 0.9 s, which is 0.5 to 0.7 s after this entry.
  place(2.5f);
  Pass(0.1f);
  EXPECT_EQ(Health(), 1);
  Pass(0.4f);  // The first entry's beat is gone: only the latest one hits.
  EXPECT_EQ(Health(), 1);
  EXPECT_TRUE(PassUntil([] { return Health() == 0; }, 0.2f));
}

TEST_F(HazardTest, SpikesKillEvenTheInvincibleButNotUnderTheShield) {
  Data_GameProgress::SetTaminoShieldEnabled();
  Enter("tamino", kMeadow + "- {use: world/spikes, at: [2, 0], with: {width: 6}}\n", 7);
  int killed = 0;
  Count(The<WorldObject_PlayerKiller>()->KilledPlayer, killed);
  The<Tamino_Shield>()->ActivateShield();
  Steer(1, 0, 0.7f);
  Pass(1);
  EXPECT_EQ(Health(), 3);

  // Set before the shield drops, so that the spikes meet an invincible hero and must kill him all
  // the same.
  UI_HealthBar::invincible = true;
  The<Tamino_Shield>()->DeactivateShield();
  Pass(0.5f);
  EXPECT_EQ(Health(), 0);
  EXPECT_EQ(killed, 1);
  EXPECT_FALSE(The<Camera_Follow>()->follow);
}

TEST_F(HazardTest, AShieldedFallIntoADeadlyDropStillEnds) {
  Data_GameProgress::SetTaminoShieldEnabled();
  Enter("tamino", Block("0, -0.5", "2, 1") + "- {use: world/deadly_drop, at: [0, -3]}\n", 7);
  The<Tamino_Shield>()->ActivateShield();
  hands.Steer(1);
  EXPECT_TRUE(PassUntil([] { return Health() == 0; }, 7));
}

TEST_F(HazardTest, OnlyWhatKillsTheCharacterKillsEnemies) {
  // One blob is in the middle of the thorns, -36 + 16 / 2 = -28, the other above the drop; the
  // survivor must be the one left of 0.
  Enter("tamino", kMeadow +
                      "- {use: world/thorns, at: [-36, 0], with: {width: 16}}\n"
                      "- {use: enemies/blob, at: [-28, 2.4]}\n"
                      "- {use: world/deadly_drop, at: [60, -2]}\n"
                      "- {use: enemies/blob, at: [60, 2.4]}\n");
  Pass(2);
  const std::vector<Ref<Enemy>> left = FindComponents<Enemy>();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_LT(left[0]->Position().x, 0);
}

TEST_F(HazardTest, HeJumpsOntoPlatformsFromBelowAndDropsOnlyThroughTheMarkedOnes) {
  Enter("tamino", kMeadow +
                      "- {use: world/fall_through_platform, at: [0, 3], with: {floats: true}}\n"
                      "- {use: world/one_way_platform, at: [10, 3]}\n");
  // The second round shows that the platform bears him again after letting him through.
  for (int round = 0; round < 2; ++round) {
    Jump();
    EXPECT_NEAR(Soles().y, 3.15f, 0.25f);
    Duck();
    EXPECT_NEAR(Soles().y, 0, 0.1f);
  }
  Hero()->object->SetPosition({10, 5, 0});
  Pass(1);
  Duck();
  EXPECT_NEAR(Soles().y, 3.15f, 0.25f);
}

TEST_F(HazardTest, TheLadiesSinkThroughFloatingPlatformsOnly) {
  Enter("ladies",
        "- {use: world/one_way_platform, at: [0, 0]}\n"
        "- {use: world/one_way_platform, at: [0, -4], with: {floats: false}}\n");
  Steer(0, -1, 2);
  EXPECT_NEAR(Soles().y, -4, 0.1f);
}

TEST_F(HazardTest, ALeafWiltsAfterALandingAndBearsHimWheneverItIsBack) {
  Enter("papageno", kMeadow + "- {use: world/leaf_platform, at: [0, 2.6]}\n");
  hands.Jump();
  // Waiting for above 2.7 and then below 2.65 makes sure he is coming down on the leaf at 2.6, not
  // still rising past it.
  ASSERT_TRUE(PassUntil([] { return Soles().y > 2.7f; }));
  ASSERT_TRUE(PassUntil([] { return Soles().y < 2.65f; }));
  Pass(0.6f);
  hands.Jump();  // He lands again just before it goes.
  // 1.6 s after the first landing he still stands on the leaf; at 2.6 s it is gone and he is on
  // the ground; at 3.6 s it is back.
  Pass(1);
  EXPECT_NEAR(Soles().y, 2.6f, 0.1f);
  Pass(1);
  EXPECT_NEAR(Soles().y, 0, 0.1f);
  EXPECT_EQ(Named("Leaf")->LocalScale().x, 0);
  Pass(1);
  EXPECT_EQ(Named("Leaf")->LocalScale().x, 1);
  EXPECT_TRUE(The<Collider>("OneWayLeaf")->IsEnabled());
}

TEST_F(HazardTest, ASpikePlatformIsSafeOnTopUntilItsSpikesComeBack) {
  Enter("tamino", kMeadow + "- {use: world/spike_platform, at: [8, 3]}\n");
  Hero()->object->SetPosition({8, 4.9f, 0});
  Pass(0.5f);
  EXPECT_FLOAT_EQ(Named("Spikes")->LocalPosition().y, -0.85f);
  EXPECT_EQ(Named("Spikes")->Angles().z, 180);
  // 2.5 s in all without harm; by 3.1 s the spikes have come back and hit once.
  Pass(2);
  EXPECT_EQ(Health(), 3);
  Pass(0.6f);
  EXPECT_EQ(Health(), 2);
}

TEST_F(HazardTest, ARockRollsOutOfTheWallAndBreaksAFloorThatBearsHim) {
  Enter("tamino", kMeadow + Block("8, 5.5", "8, 1") +
                      "- {use: world/wall_rock, at: [6, 6], with: {tripAt: [-4, -4]}}\n"
                      "- {use: world/breaking_floor, at: [14, 6]}\n"
                      "- {use: world/breaking_floor, at: [0, 0.5], name: Trodden}\n");
  EXPECT_NEAR(Named("Rock")->Position().x, 6, 0.05f);
  Steer(1, 0, 0.5f);
  EXPECT_TRUE(PassUntil([] { return Named("Rock")->Position().y < 1; }));
  EXPECT_FALSE(Named("BreakingFloor")->Find("Floor"));
  EXPECT_TRUE(Named("Trodden")->Find("Floor"));
  EXPECT_EQ(Named("Rock")->Find("Level")->Angles().z, 0);
}

TEST_F(HazardTest, NoArrowPassesAProjectileDestroyer) {
  Enter("tamino", kMeadow + "- {use: world/projectile_destroyer, at: [4, 0]}\n");
  hands.Attack();
  float furthest = 0;
  for (int i = 0; i < 120; ++i) {
    Ticks(1);
    // The arrow is gone by the end, so its furthest x is kept. With no arrow at all it would stay
    // 0 and fall outside the allowed 2 to 4.
    if (const Ref<Object> shot = FindTagged("Projectile")) furthest = std::max(furthest, shot->Position().x);
  }
  EXPECT_NEAR(furthest, 3, 1);
}

TEST_F(HazardTest, ABarrierNudgesTheLadiesOutUntilItsSourceIsPutOutAndATorchKeepsItOut) {
  const std::string cave = kMeadow + "- {use: world/lightning, with: {index: 2, barrierAt: [6, 0]}}\n";
  const auto putOut = [this] {
    hands.Tap(Hands::OnScreen({0, 2}));
    Pass(1.2f);
    EXPECT_FALSE(Named("Bolt")->IsActive());
  };
  Enter("ladies", cave);
  hands.Steer(1);
  ASSERT_TRUE(PassUntil([] { return Health() == 2; }));
  const float struck = Hero()->Position().x;
  hands.Steer(0);
  Pass(0.6f);
  EXPECT_LT(Hero()->Get<Collider>()->Bounds().max.x, Named("Bolt")->Get<Collider>()->Bounds().min.x) << "out of it";
  EXPECT_GT(Hero()->Position().x, struck - 0.5f) << "held still but for a small drift";
  EXPECT_TRUE(*PlayableCharacter_Flying::canFly);

  Enter("ladies", cave);
  putOut();
  Steer(1, 0, 1.5f);
  EXPECT_GT(Hero()->Position().x, 8);
  EXPECT_EQ(Health(), 3);

  Enter("ladies", cave);
  // A lit torch stores only what has been put out by then. The round before lit none, so nothing
  // is stored yet; the second torch stores index 2, and the next entry starts without the bolt.
  Checkpoint_Torch::CheckpointLitStatic.Raise();
  EXPECT_FALSE(Data_GameProgress::Level3_LightningDrainerTurnedOff(2));
  putOut();
  Checkpoint_Torch::CheckpointLitStatic.Raise();
  Enter("ladies", cave);
  EXPECT_FALSE(Named("Bolt")->IsActive());
}

}  // namespace

}  // namespace sirrel

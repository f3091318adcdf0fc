/*
 * Tests enemies that shoot, and then their shots alone. The tests with shooters enter a meadow
 * with a character, place an enemy and wait for ShotIsUnderWay before they dodge, stand still or
 * look for what is left behind; those that try several cases relaunch for each, so that no shot or
 * hit carries over. The tests of shots play a tiny scene with a projectile and perhaps something
 * in its way, and call Fire themselves.
 */
#include "enemy_test.h"
#include "engine/graphics/camera.h"
#include "game/characters/facing.h"
#include "game/enemies/boss/fire_beam.h"
#include "game/enemies/projectiles/hostile_projectile.h"
#include "game/enemies/projectiles/spit_rock.h"
#include "game/enemies/turret.h"
#include "game/story/cutscene.h"
#include "game/story/dialog/dialog_presentation.h"

namespace sirrel {
namespace {

using ShooterTest = EnemyTest;

// Template names under enemies/, each with the place it is put. All stand to the right, so
// steering left leads away from them.
const std::pair<std::string, Vec2> kShooters[] = {
    {"spitter", {7, 1.95f}}, {"spider", {6, 5}}, {"bat", {6, 5}}, {"turret", {7, 5}}, {"fixed_turret", {8, 0}}};

// A projectile that exists but does not move yet is not counted, so waiting for this ends when the
// shot has really left.
bool ShotIsUnderWay() {
  const Ref<Object> shot = FindTagged("Projectile");
  return shot && Length(shot->Get<Body>()->velocity) > 0;
}

TEST_F(ShooterTest, AShotCostsSomeoneWhoStandsStillOneUnitAndIsClearedAway) {
  for (const auto& [kind, at] : kShooters) {
    SCOPED_TRACE(kind);
    Relaunch();
    Enter("tamino", kMeadow);
    const Ref<Object> shooter = Place(kind, at);
    ASSERT_TRUE(PassUntil(ShotIsUnderWay, 2));
    // With the shooter gone after its first shot there can be no second one, so the count below
    // must be exactly 1.
    shooter->Destroy();
    Pass(6);
    EXPECT_EQ(HitsTaken(), 1);
    for (const char* litter : {"Impact", "RockPiece"}) EXPECT_FALSE(Named(litter));
    EXPECT_FALSE(FindTagged("Projectile"));
  }
}

TEST_F(ShooterTest, ASpitterSpitsTheWayItFacedAndHitsAllTheSame) {
  // Each stands with its back to the character.
  for (const auto& [x, turn] : {std::pair{7.0f, 0.0f}, std::pair{-7.0f, 180.0f}}) {
    SCOPED_TRACE(x);
    Relaunch();
    Enter("tamino", kMeadow);
    const Ref<Object> spitter = Place("spitter", {x, 1.95f});
    spitter->SetLocalAngles({0, turn, 0});
    // Remembered before the shot, to show that the spitter does not turn round to aim.
    const bool left = FacesLeft(*spitter);
    ASSERT_TRUE(PassUntil(ShotIsUnderWay, 2));
    Pass(0.5f);
    EXPECT_EQ(FacesLeft(*spitter), left);
    EXPECT_TRUE(PassUntil([] { return HitsTaken() == 1; }, 3));
  }
}

TEST_F(ShooterTest, ARockThatHasBurstOnTheGroundNeitherHurtsNorBurstsAgain) {
  Enter("tamino", kMeadow);
  const Ref<Object> rock = Place("rock", {4, 0});
  // Enabled by hand so that the rock meets the ground, as no spitter launches it here.
  rock->Get<Collider>()->SetEnabled(true);
  const auto pieces = [] {
    return std::ranges::count_if(FindComponents<Body>(),
                                 [](const Ref<Body>& body) { return body->object->name == "RockPiece"; });
  };
  Ticks(3);
  ASSERT_EQ(pieces(), 5);

  // The burst rock is laid right onto the character. A second burst would make ten pieces, and a
  // hit would show in HitsTaken.
  rock->SetPosition(Hero()->Position());
  Ticks(3);
  EXPECT_EQ(pieces(), 5);
  EXPECT_EQ(HitsTaken(), 0);
}

TEST_F(ShooterTest, EveryShotCanBeDodgedAfterItHasLeft) {
  for (const auto& [kind, at] : kShooters) {
    SCOPED_TRACE(kind);
    Relaunch();
    Enter("tamino", kMeadow);
    Place(kind, at);
    ASSERT_TRUE(PassUntil(ShotIsUnderWay, 2));
    Pass(0.35f);
    // The fixed turret's shot is ducked under; the others are escaped by walking away. The wait
    // before this lets the shot leave first, aimed at someone standing still.
    kind == "fixed_turret" ? hands.Duck(true) : hands.Steer(-1);
    Pass(2);
    EXPECT_EQ(HitsTaken(), 0);
  }
}

TEST_F(ShooterTest, ANoticedCharacterIsShotAtFromOffScreenToo) {
  for (const auto& [kind, at] : kShooters) {
    SCOPED_TRACE(kind);
    Relaunch();
    Enter("tamino", kMeadow);
    // A small view puts the shooters outside the picture without moving them out of reach, which
    // the assertion below confirms.
    Camera::Main()->size = 2.5f;
    const Ref<Object> shooter = Place(kind, at);
    ASSERT_FALSE(Camera::Main()->View().Contains(shooter->Position().XY()));
    EXPECT_TRUE(PassUntil(ShotIsUnderWay, 2));
  }
}

TEST_F(ShooterTest, CreaturesHoldTheirFireThroughCutscenesAndDialogs) {
  // Both flags are static, so each is cleared again within its own pass and the next one is tried
  // alone.
  for (auto* flag : {&Cutscene::cutsceneActive, &Dialog_Presentation::dialogActive}) {
    Relaunch();
    Enter("tamino", kMeadow);
    *flag = true;
    Place("spitter", {7, 1.95f});
    // Six seconds is three times what the other tests allow for a shot, so silence this long is no
    // mere delay.
    EXPECT_FALSE(PassUntil(ShotIsUnderWay, 6));
    *flag = false;
    EXPECT_TRUE(PassUntil(ShotIsUnderWay, 1));
  }
}

TEST_F(ShooterTest, ATurretKeepsItsBeatUntilTheCharacterLeaves) {
  Enter("tamino", kMeadow);
  const Ref<Object> turret = Place("fixed_turret", {-6, 4});
  turret->SetAngles({0, 180, 0});
  The<Fireball_Shooter>()->delay = 2;
  ASSERT_TRUE(PassUntil(ShotIsUnderWay, 0.2f));
  EXPECT_NEAR(The<Projectile_Enemy>()->movementVector.x, 5.5f, 0.01f);
  // Removed so that ShotIsUnderWay turns false, and its next true means the second shot.
  The<Projectile_Enemy>()->DestroyMe();
  const double first = Time::Now();
  Ticks(1);
  ASSERT_TRUE(PassUntil(ShotIsUnderWay));
  // The beat is longer than the delay: 2 seconds of it and 0.4 more.
  EXPECT_NEAR(Time::Now() - first, 2.4, 0.02);
  // The bang dies away evenly, from 0.5 to nothing over 0.3 s, so each tenth of a second of it takes a third.
  const Ref<SoundSource> bang = The<Fireball_Shooter>()->Get<SoundSource>();
  Pass(0.2f);
  const float early = bang->volume;
  Pass(0.1f);
  EXPECT_NEAR(early - bang->volume, 0.5f / 3, 0.01f);
  The<Projectile_Enemy>()->DestroyMe();
  Put({-11, 1.45f});
  Ticks(1);
  EXPECT_FALSE(PassUntil(ShotIsUnderWay, 5));
  // A beat broken off by the character's leaving must not leave the turret at some other size.
  EXPECT_EQ(The<Fireball_Shooter>()->object->LocalScale(), Vec3{1});
}

TEST_F(ShooterTest, WhatStopsAShotDependsOnItsName) {
  struct Case {
    std::string shot;
    std::string obstacle;
    // Whether the shot still exists after 1.2 seconds. At about 5 units a second it would then be
    // near x = 6, well beyond the obstacle at 3.
    bool passes;
  };
  const Case cases[] = {{"Fireball", "name: Wall, layer: Walkable", false},
                        {"Fireball", "name: OneWay, layer: Walkable", true},
                        {"Fireball", "name: FireShooter, layer: Walkable", true},
                        {"Fireball", "tag: ProjectileDestroyer", true},
                        {"Dart", "name: OneWay, layer: Walkable", true},
                        {"Dart", "name: FireShooter, layer: Walkable", false},
                        {"Dart", "tag: ProjectileDestroyer", false}};
  for (const Case& each : cases) {
    Play("- {use: enemies/fireball, name: " + each.shot + "}\n- {at: [3, 0], BoxCollider: {}, " + each.obstacle + "}");
    The<Projectile_Enemy>()->Fire({1, 0});
    Pass(1.2f);
    EXPECT_EQ(static_cast<bool>(The<Projectile_Enemy>()), each.passes) << each.shot << " at " << each.obstacle;
  }
}

TEST_F(ShooterTest, AShotThatFallsInMidAirFliesLevelUntilItsTime) {
  Play("- {use: enemies/fireball, Projectile_Enemy: {shouldFallMidAir: true}}");
  const Ref<Projectile_Enemy> shot = The<Projectile_Enemy>();
  shot->Fire({1, 0});
  Pass(1);
  EXPECT_EQ(shot->Position().y, 0);
  Pass(1);
  // Two seconds at 5 units a second. The fall starts after the first of them, so one second of
  // gravity gives half of 9.8, or 4.9 down.
  EXPECT_NEAR(shot->Position().x, 10, 0.1f);
  EXPECT_NEAR(shot->Position().y, -4.9f, 0.2f);
}

TEST_F(ShooterTest, AShotThatBurstsBeforeItsTimeToFallSinksAwayAtThatTime) {
  // A trail that does not loop keeps the shot there after its burst, until the trail has died away.
  Play(R"(
- {use: enemies/fireball, Particles: {loop: false, duration: 3},
   Projectile_Enemy: {shouldFallMidAir: true, fallAfterTime: 0.5}}
- {at: [2, 0], BoxCollider: {}, name: Wall, layer: Walkable}
)");
  const Ref<Projectile_Enemy> shot = The<Projectile_Enemy>();
  shot->Fire({1, 0});
  Pass(0.45f);
  // A burst shot has its collider off, which tells it from one still in flight. The 0.45 seconds
  // stop just short of fallAfterTime, and the 0.15 that follow lead past it.
  ASSERT_FALSE(shot->Get<Collider>()->IsEnabled());
  const Vec3 burstAt = shot->Position();
  Pass(0.15f);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->Position().x, burstAt.x);
  EXPECT_LT(shot->Position().y, burstAt.y);
}

TEST_F(ShooterTest, TheCannonsBallHurtsAnEnemyOnceAndGoes) {
  Play(R"(
- {use: enemies/training_target, at: [3, 0.7]}
- {name: Ball, tag: Projectile, layer: Projectile, Body: {type: kinematic}, CircleCollider: {trigger: true},
   Projectile_HurtSerpent: {speed: 10}}
)");
  The<Projectile>()->damage = 1;
  The<Projectile>()->Fire({1, 0});
  // The ball covers the 3 units in about 0.3 seconds; the rest of the time would let a second hit
  // show.
  Pass(1);
  EXPECT_EQ(The<Enemy>()->health, 2);
  EXPECT_FALSE(Named("Ball"));
}

TEST_F(ShooterTest, ABeamKillsEvenTheInvincible) {
  Enter("tamino", kMeadow + R"(
- at: [5, 1.5]
  Particles: {autoplay: false, rate: 30, pictures: fx/flame, direction: 180, spread: 0, speed: 10, colliding: true}
  FireBeam_Collision: {}
)");
  UI_HealthBar::invincible = true;
  The<FireBeam_Collision>()->Get<Particles>()->Play();
  // The flames start at x = 5 and move left at 10 units a second, so they need about half of the
  // second allowed.
  EXPECT_TRUE(PassUntil([] { return Hero()->HasDied(); }, 1));
}

}  // namespace

}  // namespace sirrel

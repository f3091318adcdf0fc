/*
 * Plays the serpent boss fight in two arenas, one on a cliff and one in a cavern, with the real
 * level templates. Begin opens an arena, walks the character in until the rockfall is active and
 * waits for the serpent's rig to reach its Idle clip. From then on a test sets the character down
 * at chosen places with Put, and follows the fight through its events, clips and health. Places
 * are relative to kOrigin, which Put adds, so a world position must have kOrigin taken off first.
 * Begin leaves the character invincible, so a test that counts hits has to switch that off.
 */
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/graphics/camera.h"
#include "engine/physics/body.h"
#include "game/characters/pickups/amplifier.h"
#include "game/characters/projectiles/projectile.h"
#include "game/enemies/arena_devices/cannon.h"
#include "game/enemies/bat/bat.h"
#include "game/enemies/blob/blob.h"
#include "game/enemies/boss/boss_fight.h"
#include "game/enemies/projectiles/hostile_projectile.h"
#include "game/game_state/hud/health_bar.h"
#include "game/world/lever/lever.h"
#include "support/character_test.h"

namespace sirrel {
namespace {

/// The arenas stand away from the world's origin, as they do in their levels.
constexpr Vec2 kOrigin{300, -40};

/// An arena, and places in it.
struct Venue {
  const char* arena;
  const char* character;
  // 2 for the cliff and 3 for the cavern. Tests also branch on it: flight, bats and amplifiers are
  // expected at 3 alone.
  int level;
  // Where the character stands again after dying in the fight, to within half a unit.
  Vec2 restart;
  // Tests park the character here while they wait. It has to lie outside the beam, which kills
  // even an invincible character.
  Vec2 clearOfBeam;
  Vec2 inBeam;
  // Must lie on the serpent's way both out and back, as the rush test expects one hit from each.
  Vec2 inRush;
};
constexpr Venue kCliff{"sea_cliff", "papageno", 2, {-18, 1.1f}, {6.6f, 3.8f}, {9.7f, 1.1f}, {6.6f, 3.8f}};
constexpr Venue kCavern{"storm_cavern", "ladies", 3, {-18, 7}, {3, 13}, {3, 6}, {3, 9}};

// GoogleTest finds this by argument-dependent lookup and names the arena in its messages instead
// of dumping bytes, so it has to stay in the namespace of Venue.
void PrintTo(const Venue& venue, std::ostream* out) { *out << venue.arena; }

class SerpentFightTest : public CharacterTest {
 protected:
  /// Opens the arena with the character far to its left, as at a level's start.
  static void Open(const Venue& venue) {
    // Spliced into the character's braces right after its template, hence the leading comma, and
    // nothing at all for the cliff.
    const std::string flight = venue.level == 3 ? ", PlayableCharacter_Flying: {fliesAtOnce: true}" : "";
    // The arena's place spells kOrigin out again, so the two must change together. The character
    // at [276, -33] starts 24 units left of the origin and 7 above it.
    Play("- include: templates/kit/level\n  with:\n    number: " + std::to_string(venue.level) +
         "\n    world: [{use: arenas/" + venue.arena + ", at: [300, -40]}]" +
         "\n    camera: {use: camera/main, with: {target: /hero}}" +
         "\n    character: {id: hero, at: [276, -33], use: characters/" + venue.character + flight + "}\n");
    Pass(3);
  }

  /// Walks in, and goes on until the serpent is out. Only a beam can harm the character.
  void Begin(const Venue& venue) {
    Open(venue);
    UI_HealthBar::invincible = true;
    hands.Steer(1);
    // The rockfall becomes active once the character has come in, which makes it the sign to stop
    // steering.
    ASSERT_TRUE(PassUntil([] { return Named("Rockfall")->IsActive(); }));
    hands.Steer(0);
    Put(venue.clearOfBeam);
    ASSERT_TRUE(Await("Idle"));
  }

  // The velocity is cleared too, or a fall, a walk or a bat's shove would carry the character on
  // from the new place.
  static void Put(Vec2 place) {
    Hero()->object->SetPosition({kOrigin + place, 0});
    Hero()->Get<Body>()->velocity = {};
  }
  static Ref<Serpent_Branch> Serpent() { return The<Serpent_Branch>(); }
  // The time limit turns a fight that has stalled into a false result instead of an endless wait.
  static bool Await(const std::string& clip) {
    return PassUntil([&] { return The<Animator>("Rig")->CurrentClip() == clip; }, 60);
  }
  // The serpent outlives this, as tests read its health afterwards, so it must not be found as a
  // Creature.
  static void ClearTheAir() {
    for (const Ref<Creature>& each : FindComponents<Creature>()) each->object->Destroy();
    for (const Ref<Projectile_Enemy>& each : FindComponents<Projectile_Enemy>()) each->object->Destroy();
  }
  /// Attacks from that place, facing the serpent, with nothing else to aim at.
  void ThrowFrom(Vec2 place) {
    Put(place);
    Steer(-1, 0, 0.05f);
    // Cleared after the steering and right before the attack, so that nothing which appeared in
    // the meantime draws the aim.
    ClearTheAir();
    Ticks(2);
    hands.Attack();
    Pass(1.5f);
  }
};

// Runs each TEST_P body once per Venue. Tests of a device that one arena alone has, the cannon or
// the amplifier, use SerpentFightTest directly.
class EitherFightTest : public SerpentFightTest, public testing::WithParamInterface<Venue> {};
INSTANTIATE_TEST_SUITE_P(Arenas, EitherFightTest, testing::Values(kCliff, kCavern));

// Writes the fight down as letters: s for a finished salvo, b for a beam begun, r for a rush
// ended. Nine letters make two rounds, the first with three salvoes and the second with two.
TEST_P(EitherFightTest, GoesRoundSalvoesBeamAndRush) {
  Begin(GetParam());
  std::string attacks;
  int fireballs = 0;
  ear.Subscribe(BossFight_Level2_Behavior::FireballLoopDone, [&] { attacks += 's'; });
  ear.Subscribe(Serpent()->StartedBeam, [&] { attacks += 'b'; });
  ear.Subscribe(The<Serpent_Rush>()->RushEnded, [&] { attacks += 'r'; });
  Count(The<AnimationController_Serpent_Bossfight_Main>()->ShouldFireFireball, fireballs);
  ASSERT_TRUE(PassUntil(
      [&] {
        Put(GetParam().clearOfBeam);  // Bats shove.
        return attacks.size() == 9;
      },
      120));
  // Beam and rush may come in either order within a round, so each pair is sorted before
  // comparing: "sssrbssbr" becomes "sssbrssbr". The salvoes stay unsorted, as their places are
  // part of the check.
  std::ranges::sort(attacks.begin() + 3, attacks.begin() + 5);
  std::ranges::sort(attacks.begin() + 7, attacks.end());
  EXPECT_EQ(attacks, "sssbrssbr");
  // Five salvoes in the two rounds, 3 + 2, at five fireballs each.
  EXPECT_EQ(fireballs, 25);
  EXPECT_FALSE(Hero()->IsDead());
  EXPECT_LT(Distance(Camera::Main()->Position().XY(), kOrigin + Vec2{0, 7}), 1);
}

TEST_P(EitherFightTest, AnswersHidingWithARushThatHitsGoingAndComingBack) {
  Begin(GetParam());
  // Far to the left counts as hiding. After 1.2 seconds of it the character is moved into the
  // serpent's way, and can be harmed from then on.
  Put({-12, GetParam().restart.y});
  Pass(1.2f);
  Put(GetParam().inRush);
  UI_HealthBar::invincible = false;
  std::vector<std::string> hitIn;
  // Notes which clip the rushing serpent plays at each hit, so the list shows both how many hits
  // there were and on which way they fell.
  ear.Subscribe(UI_HealthBar::PlayerTakenDamage, [&] { hitIn.push_back(The<Animator>("RushSerpent")->CurrentClip()); });
  ASSERT_TRUE(PassUntil([] {
    // Repeated at each check, so that no bat, blob or fireball adds a hit of its own to the list.
    ClearTheAir();
    return The<Animator>("Rig")->CurrentClip() == "Emerge";
  }));
  EXPECT_EQ(hitIn, (std::vector<std::string>{"Rush", "DrawBack"}));
}

TEST_P(EitherFightTest, TheBeamKillsAndTheNextLifeBeginsAtTheArena) {
  Begin(GetParam());
  // The comma operator puts the character back at each check and then yields whether the beam
  // burns.
  ASSERT_TRUE(PassUntil([] { return Put(GetParam().clearOfBeam), The<Particles>("Beam")->IsEmitting(); }, 60));
  // Lowered so that the 5 expected later proves a fresh fight; at full health the check would pass
  // without any reset.
  Serpent()->health = 2;
  Put(GetParam().inBeam);
  ASSERT_TRUE(PassUntil([] { return Hero()->IsDead(); }, 2));
  Pass(7);
  EXPECT_LT(Distance(Hero()->Position().XY(), kOrigin + GetParam().restart), 0.5f);
  EXPECT_EQ(Serpent()->health, 5);
  EXPECT_FALSE(Named("Rockfall")->IsActive());
}

TEST_F(SerpentFightTest, TheBeamsGlareEndsWithItAndItsRoarWithTheNextFireballOrTheDeath) {
  // Three ways for a beam to end: its time runs out, a hit leaves the serpent alive, or a hit of 5
  // takes all its health.
  const std::function<void()> endings[] = {[] { Pass(2); }, [] { Serpent()->TakeDamage(1); },
                                           [] { Serpent()->TakeDamage(5); }};
  for (const auto& end : endings) {
    Relaunch();
    Begin(kCliff);
    ASSERT_TRUE(Await("Beam"));
    Pass(0.2f);
    const Ref<SoundSource> voice = Serpent()->Get<SoundSource>();
    // Playing alone would not do, since spit and death use the same source with other clips.
    const auto roars = [&] { return voice->IsPlaying() && voice->loop && voice->clip == Serpent()->firebeamClip; };
    ASSERT_TRUE(roars());
    end();
    Pass(0.4f);
    EXPECT_FALSE(The<Particles>("Beam")->IsEmitting());
    EXPECT_FALSE(The<Particles>("Eyes")->IsEmitting());
    EXPECT_EQ(The<ColorGrade>("BeamGrade")->weight, 0);
    if (Serpent()->IsDead()) {
      EXPECT_FALSE(roars());
      EXPECT_EQ(voice->clip, Serpent()->deathClip);
      continue;
    }
    // It roars on through the rush, until the next spit takes its voice.
    bool spat = false;
    bool roaredThrough = true;
    ear.Subscribe(The<AnimationController_Serpent_Bossfight_Main>()->ShouldFireFireball, [&] { spat = true; });
    ASSERT_TRUE(PassUntil(
        [&] {
          Put(kCliff.clearOfBeam);
          // Once false it stays false, so a single silent check before the spit is remembered.
          // Checks after the spit no longer count.
          if (!spat) roaredThrough = roaredThrough && roars();
          return spat;
        },
        60));
    EXPECT_TRUE(roaredThrough);
    EXPECT_FALSE(roars());
    EXPECT_EQ(voice->clip, Serpent()->fireballClip);
  }
}

TEST_F(SerpentFightTest, AHitAtAnyMomentOfADiveLeavesTheFightGoing) {
  // Moments are seconds after the character goes into hiding, each tried in a fresh launch.
  for (const float moment : {0.9f, 1.05f, 1.6f, 1.98f, 2.1f, 2.6f}) {
    Relaunch();
    Begin(kCliff);
    Put({-12, 1.1f});
    Pass(moment);
    Serpent()->TakeDamage(1);
    Put(kCliff.clearOfBeam);
    EXPECT_TRUE(Await("Spit")) << moment;
    // The rushing serpent has to be back at its resting place, 10.8 right of the origin, and not
    // stuck where the hit caught it.
    EXPECT_NEAR(Named("RushSerpent")->Position().x - kOrigin.x, 10.8f, 0.01f) << moment;
  }
}

TEST_F(SerpentFightTest, OnlyTheLoadedCannonHurtsItOnTheCliff) {
  Begin(kCliff);
  const Ref<BossFight_Canon> cannon = The<BossFight_Canon>();
  ThrowFrom({-4, 1.1f});
  cannon->LeverAction();
  Pass(3);
  EXPECT_EQ(Serpent()->health, 5);

  ASSERT_TRUE(PassUntil([&] { return cannon->readyToFire; }));
  Pass(1);
  const Vec2 lever = Named("CannonLever")->Position().XY();
  // The lever's position is in the world, and Put adds kOrigin again.
  Put(lever - kOrigin + Vec2{0, 1.2f});
  Pass(0.2f);
  hands.Tap(Hands::OnScreen(lever + Vec2{0, 1}));
  // The lever is tapped and also worked directly, yet the health ends at 4 and not 3: the two
  // together make one shot.
  cannon->LeverAction();
  Pass(3);
  EXPECT_EQ(Serpent()->health, 4);
  EXPECT_LT(Named("LeverPlatform")->Position().y, kOrigin.y - 3);
}

TEST_F(SerpentFightTest, TheLeverPlatformRisesAtRandomButTheFourthTimeBetweenItsFixedPlaces) {
  Begin(kCliff);
  const Ref<BossFight_Canon> cannon = The<BossFight_Canon>();
  const Ref<Object> platform = Named("LeverPlatform");
  // Two markers give four values: LiftLeft the least x and the sunken height, LiftRight the
  // greatest x and the raised height.
  const auto at = [](const char* marker) { return Named(marker)->Position().XY(); };
  // It has sunk once, as the fight began, where it stood.
  EXPECT_LT(Distance(platform->Position().XY(), Vec2{kOrigin.x, at("LiftLeft").y}), 0.001f);
  for (int raising = 1; raising <= 5; ++raising) {
    SCOPED_TRACE(raising);
    ASSERT_TRUE(PassUntil([&] { return Put(kCliff.clearOfBeam), cannon->readyToFire; }, 15));
    Pass(0.6f);
    const Vec2 raised = platform->Position().XY();
    if (raising == 4) {
      EXPECT_LT(Distance(raised, at("LastLiftHigh")), 0.001f);
    } else {
      EXPECT_GE(raised.x, at("LiftLeft").x);
      EXPECT_LE(raised.x, at("LiftRight").x);
      EXPECT_NEAR(raised.y, at("LiftRight").y, 0.001f);
    }
    cannon->LeverAction();
    Pass(2);
    // A random lift sinks straight down from where it rose, while the fourth goes to a marker of
    // its own.
    const Vec2 sunk = raising == 4 ? at("LastLiftLow") : Vec2{raised.x, at("LiftLeft").y};
    EXPECT_LT(Distance(platform->Position().XY(), sunk), 0.001f);
  }
}

TEST_F(SerpentFightTest, OnlyAnArmedSpearHurtsItInTheCavern) {
  Begin(kCavern);
  ThrowFrom({0, 8});
  EXPECT_EQ(Serpent()->health, 5);

  ASSERT_TRUE(PassUntil([] { return static_cast<bool>(The<Collectable_LadiesArrowAmplifier>()); }));
  Put(Named("Amplifier")->Position().XY() - kOrigin);
  Pass(0.2f);
  ThrowFrom({0, 8});
  EXPECT_EQ(Serpent()->health, 4);
  // The amplifier was spent on the throw before, so this one costs the serpent nothing.
  ThrowFrom({0, 8});
  EXPECT_EQ(Serpent()->health, 4);
  EXPECT_TRUE(PassUntil([] { return static_cast<bool>(The<Collectable_LadiesArrowAmplifier>()); }, 13));
}

// The outros keep the character from harm from the end on, so what is already out is left to go on as it was.
TEST_P(EitherFightTest, NothingIsSpawnedAfterTheEndAndWhatIsOutGoesOn) {
  Begin(GetParam());
  int ends = 0;
  Count(BossFight_Level2_Behavior::BossFightEnded, ends);
  ASSERT_TRUE(PassUntil([] { return static_cast<bool>(The<Projectile_Enemy>()); }));
  const Ref<Projectile_Enemy> fireball = The<Projectile_Enemy>();
  // The spawners are then in the middle of their waits.
  for (const Ref<Enemy_SharptheethBlob>& blob : FindComponents<Enemy_SharptheethBlob>()) blob->TakeDamage(3);
  Ticks(2);
  Serpent()->TakeDamage(5);
  Ticks(1);
  EXPECT_TRUE(fireball && fireball->Get<Collider>()->IsEnabled()) << "the last fireball flies on";
  const auto bats = FindComponents<Enemy_StingyBat>();
  EXPECT_EQ(bats.empty(), GetParam().level == 2);
  for (const Ref<Enemy_StingyBat>& bat : bats) EXPECT_TRUE(bat->Get<Collider>()->IsEnabled()) << "bats still sting";
  Pass(1.5f);
  // Counted late, so that bats may still leave before this; a higher number afterwards means a new
  // one.
  const size_t batsLeft = FindComponents<Enemy_StingyBat>().size();
  // The cavern's amplifier routine was waiting as the fight ended, and places its one more.
  std::vector<Ref<Collectable_LadiesArrowAmplifier>> amplifiers;
  // Success is running out the 20 seconds: the condition turns true as soon as a living blob or an
  // additional bat shows up. With no blobs at all, all_of holds.
  EXPECT_FALSE(PassUntil(
      [&] {
        for (const Ref<Collectable_LadiesArrowAmplifier>& each : FindComponents<Collectable_LadiesArrowAmplifier>()) {
          // The same amplifier is found again at each check, so it is noted once.
          if (std::ranges::find(amplifiers, each) == amplifiers.end()) amplifiers.push_back(each);
        }
        const auto blobs = FindComponents<Enemy_SharptheethBlob>();
        return !std::ranges::all_of(blobs, &Enemy::IsDead) || FindComponents<Enemy_StingyBat>().size() > batsLeft;
      },
      20));
  EXPECT_EQ(amplifiers.size(), GetParam().level == 3 ? 1 : 0);
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace sirrel

/*
 * Lets the four characters in kCast attack in small worlds built from text, and reads the outcome
 * from the target's health, the projectiles in the scene, the animation clip and the body's
 * gravity. Enter sets the scene, hands gives the input, and Pass leaves time for the attack and
 * the flight. Unless a test says otherwise, a target starts with 5 health and a hit takes 1.
 * Several tests cut an attack short by death, hiding or a cutscene and check that nothing of it
 * stays behind.
 */
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/graphics/sprite.h"
#include "game/characters/attacks/close_enemy_collector.h"
#include "game/characters/attacks/spear_attack.h"
#include "game/characters/facing.h"
#include "game/characters/input/input_system.h"
#include "game/characters/locomotion/running.h"
#include "game/characters/projectiles/rock.h"
#include "game/enemies/enemy.h"
#include "game/game_state/hud/health_bar.h"
#include "game/story/cutscene.h"
#include "game/world/draggable/draggable_object.h"
#include "support/character_test.h"

namespace sirrel {
namespace {

/// An enemy that only stands there.
class Strawman : public Enemy {
  void Attack() override {}
};
REGISTER(Strawman)

constexpr const char* kCast[] = {"tamino", "papageno", "ladies", "queen"};

class AttackTest : public CharacterTest {
 protected:
  // Builds one list entry of the scene text and ends it with a line break, so that several can be
  // joined after kMeadow. The tag decides how the attacks treat the target: "Serpent" is spared by
  // ordinary shots.
  static std::string Target(const std::string& at, const std::string& tag = "Blob", int health = 5) {
    return "- {layer: Enemy, tag: " + tag + ", at: [" + at +
           "], BoxCollider: {trigger: true, size: 1.5}, Strawman: {health: " + std::to_string(health) + "}}\n";
  }
  // Reads the one Strawman in the scene. The test with two targets finds the survivor by its tag
  // instead.
  static float Health() { return The<Strawman>()->health; }
  static std::string Clip() { return The<Animator>("Figure")->CurrentClip(); }
  [[nodiscard]] static bool Reaches(std::string_view clip) {
    return PassUntil([&] { return Clip() == clip; }, 2);
  }

  // The default wait covers the attack and the flight to the target. Tests that want to catch the
  // character in mid-attack pass a shorter one.
  void Shoot(float thenWait = 1.5f) {
    hands.Attack();
    Pass(thenWait);
  }
};

TEST_F(AttackTest, EveryoneHurtsATargetUnderBothSchemesAndLeavesNothingBehind) {
  for (const char* who : kCast) {
    for (const int scheme : {0, 1}) {
      SCOPED_TRACE(who + std::to_string(scheme));
      Enter(who, kMeadow + Target("7, 3.5"));
      The<InputSystem>()->ChangeInputSystem(scheme);
      Ticks(2);
      // Taken before the first shot as the measure for the last check: whatever the attacks put at
      // the top of the stage must be gone again. The second shot gets 3 s for that.
      const int roots = Stage::Top().ChildCount();
      Shoot();
      Shoot(3);
      EXPECT_EQ(Health(), 3);
      EXPECT_EQ(The<Strawman>()->playerTransform, Hero()->object);
      EXPECT_FALSE(The<Projectile>());
      EXPECT_EQ(Stage::Top().ChildCount(), roots);
    }
  }
}

TEST_F(AttackTest, AimDependsOnHeightAndSide) {
  const struct {
    const char* who;
    const char* at;
    // For tamino the limit of height at x = 6 lies between 4.2 and 4.6, and he misses what is at x
    // = -6, where the other three hit.
    bool hits;
  } cases[] = {{"tamino", "6, 4.2", true},  {"tamino", "6, 4.6", false}, {"tamino", "-6, 2", false},
               {"papageno", "-6, 2", true}, {"queen", "-6, 2", true},    {"ladies", "-6, 2", true}};
  for (const auto& each : cases) {
    Enter(each.who, kMeadow + Target(each.at));
    Shoot();
    EXPECT_EQ(Health() < 5, each.hits) << each.who << " at " << each.at;
  }
}

TEST_F(AttackTest, AnArrowLeavesPromptlyPassesLiftsAndStopsAtWalls) {
  // The arrow meets the lift at x = 3 first and the block at x = 6 next. The first shot ends at
  // the block and leaves 5 health; with the block gone, the second passes the lift and leaves 4.
  Enter("tamino", kMeadow + Target("9, 2") + Block("6, 2", "0.5, 4") +
                      "- {name: Lift, layer: Walkable, at: [3, 2], BoxCollider: {}}\n");
  hands.Attack();
  ASSERT_TRUE(PassUntil([] { return static_cast<bool>(The<Projectile>()); }, 0.25f));
  Pass(1);
  EXPECT_EQ(Health(), 5);
  Named("Block")->Destroy();
  Shoot();
  EXPECT_EQ(Health(), 4);
}

TEST_F(AttackTest, TapsAreDroppedWhileDuckingAttackingOrDead) {
  Enter("papageno", kMeadow + Target("6, 1.5"));
  hands.Duck(true);
  Pass(0.3f);
  Shoot();
  hands.Duck(false);
  Pass(0.3f);
  // The taps are 0.2 s apart, so the second and third fall into the attack that the first began.
  // Together they cost the target 1 health, which is the single hit that the check for 4 allows.
  for (int tap = 0; tap < 3; ++tap) Shoot(0.2f);
  Pass(1);
  const Ref<Body> body = Hero()->Get<Body>();
  const float gravity = body->gravityScale;
  hands.Attack();
  // The attack changes the gravity of the body while it lasts. Waiting for that change makes sure
  // that death comes in the middle of it.
  ASSERT_TRUE(PassUntil([&] { return body->gravityScale != gravity; }, 0.5f));
  Ticks(3);
  UI_HealthBar::InstantDeath();
  EXPECT_EQ(body->gravityScale, gravity) << "given back by the attack that death cut short";
  Shoot();
  EXPECT_EQ(Health(), 4);

  Enter("papageno", kMeadow + Target("6, 1.5"));
  UI_HealthBar::InstantDeath();
  Shoot();
  EXPECT_EQ(Health(), 5) << "the dead draw nothing, even with no attack of theirs to cut short";
}

TEST_F(AttackTest, AShotDoesNotFreeHimFromACutscene) {
  Enter("tamino", kMeadow);
  // 0.1 s leaves the attack unfinished when the cutscene begins. Its end falls into the Pass(1)
  // below and must not set canMove again.
  Shoot(0.1f);
  Cutscene::OnCutsceneStarted();
  PlayableCharacter_Running::StopMovement();
  Pass(1);
  EXPECT_FALSE(*PlayableCharacter_Running::canMove);
}

TEST_F(AttackTest, WhoeverACutsceneHidesInMidAttackComesBackWhole) {
  for (const char* who : kCast) {
    // Two moments of the attack, since what has to be undone differs as it goes on.
    for (const int ticks : {3, 9}) {
      SCOPED_TRACE(who + std::to_string(ticks));
      Enter(who, kMeadow + Target("7, 2"));
      const Ref<Object> hero = Hero()->object;
      const float gravity = hero->Get<Body>()->gravityScale;
      hands.Attack();
      Ticks(ticks);
      hero->SetActive(false);
      Pass(1);
      hero->SetActive(true);
      // Read only now, because the interrupted attack may or may not have hit. What counts is that
      // the next shot takes exactly 1.
      const float before = Health();
      Shoot(3);
      EXPECT_EQ(Health(), before - 1);
      EXPECT_EQ(hero->Get<Body>()->gravityScale, gravity);
      EXPECT_FALSE(The<Projectile>());
    }
  }
}

TEST_F(AttackTest, TheDeadAndTheSerpentAreNotAimedAt) {
  // The serpent is in reach as well but is not collected, hence a size of 1. The other target has
  // 1 health, so the first shot kills it and empties the list.
  Enter("papageno", kMeadow + Target("-5, 1.5", "Blob", 1) + Target("6, 1.5", "Serpent"));
  EXPECT_EQ(PlayableCharacter_CloseEnemyCollector::closeEnemies->size(), 1);
  Shoot();
  EXPECT_TRUE(PlayableCharacter_CloseEnemyCollector::closeEnemies->empty());

  hands.Attack();
  ASSERT_TRUE(PassUntil([] { return static_cast<bool>(The<Projectile>()); }));
  int failures = 0;
  // FailedHit belongs to the single projectile, so the test waits until the rock exists and
  // subscribes before it can land.
  Count(The<Projectile_PlayableCharacter_Papageno>()->FailedHit, failures);
  Pass(1);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(FindTagged("Serpent")->Get<Enemy>()->health, 5);
}

TEST_F(AttackTest, OnlyTheSpearAfterAnAmplifierHurtsTheSerpent) {
  Enter("ladies", kMeadow + Target("8, 2", "Serpent"));
  Shoot();
  EXPECT_EQ(Health(), 5);
  // Spawned where the heroine stands, so that she picks it up without a step. It arms one throw:
  // health goes from 5 to 4, and the throw after that changes nothing.
  const Ref<Object> amplifier = Template("pickups/amplifier").Spawn({.at = Hero()->Position()});
  Pass(0.2f);
  Shoot();
  EXPECT_EQ(Health(), 4);
  EXPECT_FALSE(amplifier);
  Shoot();
  EXPECT_EQ(Health(), 4);
}

TEST_F(AttackTest, AnArmedSpearThatIsLostStopsTheShaking) {
  Enter("ladies", kMeadow);
  Template("pickups/amplifier").Spawn({.at = Hero()->Position()});
  Pass(0.2f);
  // Compares the camera's place over 3 ticks, so each call also moves time on. Less than 0.005
  // counts as standing still.
  const auto shakes = [camera = FindTagged("MainCamera")] {
    const Vec3 before = camera->Position();
    Ticks(3);
    return Distance(before, camera->Position()) > 0.005f;
  };
  Shoot(0.25f);
  EXPECT_TRUE(shakes());
  // Removes the spear in flight without a hit or a miss, so the shaking has to end by the loss
  // alone.
  The<Projectile>()->object->Destroy();
  Pass(1);
  EXPECT_FALSE(shakes());
}

TEST_F(AttackTest, TheLadiesKeepTheirCourseThroughAThrowAtNothing) {
  Enter("ladies", kMeadow);
  hands.Steer(1);
  Shoot(0.5f);
  EXPECT_GT(The<Projectile>()->movementVector.x, 0);
}

TEST_F(AttackTest, TheQueenCannotCastWhileSheMovesSomething) {
  Enter("queen", kMeadow + Target("6, 2"));
  Interactive_DraggableObject::DragStartedStatic.Raise();
  Shoot();
  EXPECT_EQ(Health(), 5);
  Interactive_DraggableObject::DragEndedStatic.Raise();
  Shoot();
  EXPECT_EQ(Health(), 4);

  const Ref<Sprite> seal = The<Sprite>("Seal");
  hands.Attack();
  // A visible seal shows that the cast has begun. The check after the event has no tick in
  // between: the seal must vanish at once, while the bolt goes on and takes health from 4 to 3.
  ASSERT_TRUE(PassUntil([&] { return seal->color.a > 0; }, 0.5f));
  Interactive_DraggableObject::DragEndedStatic.Raise();
  EXPECT_EQ(seal->color.a, 0) << "a drag that ends during her cast";
  Pass(1.5f);
  EXPECT_EQ(Health(), 3) << "and the bolt still flies";
}

TEST_F(AttackTest, AWalkersFigureAndStepsFollowHisMoves) {
  const struct {
    const char *who, *fall, *crawl, *steps;
  } cases[] = {{"tamino", "Tamino_Fly_Down", "Tamino_Crouch_Walk", "steps/grass"},
               {"papageno", "Fall", "Crawl", "steps/light_grass"}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.who);
    Enter(each.who, kMeadow);
    const Ref<SoundSource> steps = The<SoundSource>("Movement");
    hands.Steer(-1);
    EXPECT_TRUE(Reaches("Run"));
    hands.Jump();
    EXPECT_TRUE(Reaches("Jump"));
    EXPECT_TRUE(Reaches(each.fall));
    EXPECT_FALSE(steps->IsPlaying());
    EXPECT_TRUE(Reaches("Run"));
    Pass(0.3f);
    EXPECT_TRUE(FacesLeft(*Named("Figure")));
    EXPECT_TRUE(steps->IsPlaying());
    EXPECT_EQ(steps->clip.Name(), each.steps);

    // The steering to the left is still held, so he has to run again after EnableMovement without
    // any new input.
    PlayableCharacter_Running::StopMovement();
    EXPECT_TRUE(Reaches("Idle"));
    EXPECT_FALSE(steps->IsPlaying());
    PlayableCharacter_Running::EnableMovement();
    EXPECT_TRUE(Reaches("Run"));

    Steer(0, 0, 0.2f);
    hands.Duck(true);
    Pass(0.3f);
    hands.Steer(1);
    EXPECT_TRUE(Reaches(each.crawl));
    UI_HealthBar::InstantDeath();
    EXPECT_TRUE(Reaches("Death"));
  }
}

TEST_F(AttackTest, AFlyersFigureFollowsHerCourse) {
  for (const char* who : {"ladies", "queen"}) {
    for (const int scheme : {0, 1}) {
      Enter(who, kMeadow);
      The<InputSystem>()->ChangeInputSystem(scheme);
      Ticks(2);
      // The clips are checked in one flight without a new scene, so the last course also shows
      // that she returns to "Idle" after flying.
      for (const auto& [course, clip] :
           {std::pair{Vec2{0, 1}, "FlyUp"}, {{1, 0}, "FlySide"}, {{0, -1}, "FlyDown"}, {{0, 0}, "Idle"}}) {
        hands.Steer(course.x, course.y);
        Pass(0.3f);
        EXPECT_EQ(Clip(), clip) << who << scheme;
      }
    }
  }
}

}  // namespace
}  // namespace sirrel

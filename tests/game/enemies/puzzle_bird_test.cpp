#include "game/enemies/puzzle_bird.h"

#include "enemy_test.h"
#include "game/world/puzzles/stools.h"

namespace sirrel {
namespace {

class PuzzleBirdTest : public EnemyTest {
 protected:
  void SetUp() override {
    Enter("queen", kMeadow + R"(
- {use: palace/bird, at: [4, 3]}
- {use: palace/bird, at: [-4, 3], with: {name: IceBird, color: ice}}
)");
    // Something is touched, and they take wing.
    Interactive::InteractiveTouched.Raise();
    Pass(0.5f);
  }

  /// Takes it in a finger that stays down, and holds it there.
  void Grip(const std::string& bird) {
    hands.Press(Hands::OnScreen(Named(bird)->Position().XY()));
    Ticks(2);
    hands.Move(Hands::OnScreen(Vec2{1, 4} - Vec2{0, Interactive_DraggableObject::kHover}));
    Ticks(4);
  }
};

TEST_F(PuzzleBirdTest, ItsFigureAndBodyGoSmoothlyAlongItsWayThroughEveryTurnAndIntoAStun) {
  // The flight turns the bird to its heading: anything held off its origin would swing about it at a turn.
  const Ref<Object> bird = Named("RoseBird");
  const Ref<Object> figure = bird->Find("Figure");
  const Ref<Collider> body = bird->Get<Collider>();
  const auto parts = [&] { return std::pair{figure->Position().XY(), body->Bounds().Centre()}; };
  auto last = parts();
  float longest = 0;
  int turns = 0;
  float heading = 0;
  const auto follow = [&](float seconds) {
    for (int tick = 0; tick < Time::TicksIn(seconds); ++tick) {
      Ticks(1);
      const auto now = parts();
      longest = std::max({longest, Distance(now.first, last.first), Distance(now.second, last.second)});
      const float dx = now.first.x - last.first.x;
      if (std::abs(dx) > 0.01f && dx * heading < 0) ++turns;
      if (std::abs(dx) > 0.01f) heading = dx;
      last = now;
    }
  };
  follow(9);
  EXPECT_GE(turns, 3) << "to and fro, and back from the end of its way";
  bird->Get<Enemy_Bird>()->TakeDamage(1);
  follow(0.5f);
  EXPECT_LT(longest, 0.15f) << "it flies at 4 units a second at the most";
}

TEST_F(PuzzleBirdTest, OneDroppedOutsideTheSlotsFliesAtOnceAndGlimmersUntilItsStunEnds) {
  const Ref<Object> bird = Named("RoseBird");
  bird->Get<Enemy_Bird>()->TakeDamage(1);
  Ticks(1);
  const Ref<Interactive_DraggableObject> draggable = bird->Get<Interactive_DraggableObject>();
  ASSERT_TRUE(draggable->IsEnabled());
  Grip("RoseBird");
  hands.Lift();
  Ticks(2);
  const Vec3 dropped = bird->Position();
  Pass(0.5f);
  EXPECT_GT(Distance(bird->Position(), dropped), 0.5f);
  EXPECT_FALSE(draggable->IsEnabled());
  const Ref<Particles> glimmer = bird->Get<Enemy_Bird>()->preDraggableParticles;
  EXPECT_TRUE(glimmer->IsEmitting());
  EXPECT_TRUE(PassUntil([&] { return !glimmer->IsEmitting(); }, 3));
}

TEST_F(PuzzleBirdTest, ATouchSetsEveryBirdFlyingWhateverItDoesButNotOutOfAGrip) {
  for (const char* name : {"RoseBird", "IceBird"}) Named(name)->Get<Enemy_Bird>()->TakeDamage(1);
  // Stunned, they are touched back into flight, and the rose one is gripped on the wing.
  Interactive::InteractiveTouched.Raise();
  Pass(0.3f);
  Grip("RoseBird");
  StoolManager::StoolsClaimed.Raise();
  const Vec3 held = Named("RoseBird")->Position();
  const Vec3 stunned = Named("IceBird")->Position();

  // The ice bird is stunned and burning, the rose one burning in the finger's grip.
  Interactive::InteractiveTouched.Raise();
  Pass(0.5f);
  EXPECT_LT(Distance(Named("RoseBird")->Position(), held), 0.01f);
  EXPECT_GT(Distance(Named("IceBird")->Position(), stunned), 0.3f);
  hands.Lift();
  EXPECT_TRUE(PassUntil([] { return !The<Enemy_Bird>(); }, 1.5f));
}

}  // namespace
}  // namespace sirrel

/*
 * Runs coroutines and tweens of one behaviour, owner, on simulated time. Steps that get through
 * append a word to the shared string said, so one comparison shows which of them ran and in which
 * order. Between the steps the tests move the clock with Ticks, Pass and PassUntil and change the
 * state of owner or its object.
 */
#include "support/scene_test.h"

namespace sirrel {
namespace {

class Timing : public SceneTest {
 protected:
  Routine _Inner(std::string word) {
    co_await Seconds(0.5f);
    said += word;
  }
  Routine _Outer() {
    said += "a";
    co_await _Inner("b");
    said += "c";
    co_await NextFrame();
    said += "d";
  }
  Routine _KillOwnTag() {
    Routines::KillTagged("tag");
    said += "last";
    co_await NextFrame();
    said += "never";
  }
  static Routine _Stumble() {
    co_await After(0, [] { Ref<Object>()->Destroy(); });
  }

  Ref<Object> thing = Object::Create("Thing");
  Ref<Behaviour> owner = thing->Add<Behaviour>();
  std::string said;
};

TEST_F(Timing, RoutinesStartAtOnceNestAndStandStillInAPause) {
  const RoutineHandle handle = owner->StartRoutine(_Outer());
  // The half second in _Inner takes 30 ticks: 29 pass here, the pause adds none, and the one after
  // it ends the wait. _Outer goes on to "c" within that same tick.
  Ticks(29);
  Time::SetScale(0);
  Pass(1);
  EXPECT_EQ(said, "a");
  Time::SetScale(1);
  Ticks(1);
  EXPECT_EQ(said, "abc");
  Ticks(1);
  EXPECT_EQ(said, "abcd");
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Timing, RoutinesEndByTagByFaultAndWithTheirObjectButNotWithDisabling) {
  // Ended by _KillOwnTag, which runs up to its co_await as soon as it is started.
  owner->StartRoutine(_Inner("tagged"), "tag");
  owner->StartRoutine(_KillOwnTag(), "tag");
  owner->StartRoutine(_Stumble());
  owner->StartRoutine(_Inner(" disabled"));
  owner->SetEnabled(false);
  Pass(1);
  EXPECT_EQ(TakeFaults().size(), 1);
  owner->StartRoutine(_Inner(" inactive"));
  owner->StartLastingRoutine(_Inner(" lasting"));
  thing->SetActive(false);
  Pass(1);
  EXPECT_EQ(said, "last disabled lasting");
}

TEST_F(Timing, ANewTweenReplacesItsRivalOnlyAfterItsDelayAndARepeatIsDropped) {
  const TweenOptions steady{.speed = 10, .ease = Ease::LINEAR, .done = [this] { said += "first"; }};
  // At speed 10 this takes 1 s. The equal call at 0.25 s is dropped; the third takes over at 0.25
  // + 0.25 = 0.5 s, when x is 5, so the first one's done is not called.
  owner->Tween().MoveTo(Axes{.x = 10}, steady);
  Pass(0.25f);
  owner->Tween().MoveTo(Axes{.x = 10}, steady);
  owner->Tween().MoveTo(Axes{.y = 2}, {.delay = 0.25f, .done = [this] { said += "second"; }});
  Pass(2);
  EXPECT_NEAR(thing->Position().x, 5, 0.2);
  EXPECT_EQ(thing->Position().y, 2);
  EXPECT_EQ(said, "second");
  EXPECT_FALSE(owner->Tween().IsRunning());
}

TEST_F(Timing, MovesByFollowOwnAxesAndShakesLeaveNoDrift) {
  thing->SetAngles({0, 180, 0});
  owner->Tween().MoveBy({3, 0, 0}, {.seconds = 0.5f});
  Pass(1);
  const Vec3 home = thing->Position();
  EXPECT_NEAR(home.x, -3, 1e-4);
  owner->Tween().Shake(Vec3{1}, {.seconds = kInfinity, .name = "quake"});
  Pass(5);
  EXPECT_NE(thing->Position(), home);
  owner->Tween().Stop("quake");
  Ticks(1);
  EXPECT_EQ(thing->Position(), home);
}

TEST_F(Timing, APathIsWalkedThereAndBackAndCallbacksEndWithTheirOwner) {
  const Ref<Object> bird = Object::Create("Bird");
  // The first "x" comes at the far end. Without the owner the bird still flies back to 0, but no
  // second "x" follows.
  owner->Tween(bird).MoveAlong({{4, 4, 0}, {8, 0, 0}}, {.loop = Loop::PING_PONG, .done = [this] { said += "x"; }});
  ASSERT_TRUE(PassUntil([&] { return said == "x"; }));
  EXPECT_EQ(bird->Position(), Vec3(8, 0, 0));
  thing->Destroy();
  Pass(1);
  EXPECT_EQ(bird->Position(), Vec3{0});
  EXPECT_EQ(said, "x");
}

}  // namespace
}  // namespace sirrel

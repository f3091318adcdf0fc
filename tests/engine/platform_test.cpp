/*
 * Steps the pacer through a clock that is a plain number, and feeds hand-built SDL events to the
 * window input. Pace adds each sleep and each drawing cost to that number, so ten seconds pass
 * without waiting. The input test hands events to Handle, then runs a tick before it reads Input.
 */
#include <numeric>

#include "engine/input/input.h"
#include "engine/platform/pacer.h"
#include "engine/platform/window_input.h"
#include "support/scene_test.h"

namespace sirrel {
namespace {

constexpr double kTick = 1.0 / 60;

/// The ticks of each picture in ten seconds, where showing one takes `cost(index)` seconds.
std::vector<int> Pace(const std::function<double(int)>& cost) {
  Pacer pacer;
  std::vector<int> ticks;
  // The count has already grown when the cost is taken, so the first picture costs cost(1) and
  // cost(0) is never asked for.
  for (double now = 100; now < 110; now += cost(static_cast<int>(ticks.size()))) {
    const Pacer::Turn turn = pacer.Next(now);
    now += turn.sleep;
    ticks.push_back(turn.ticks);
  }
  return ticks;
}

TEST(PacerTest, KeepsRealTimeOnFastAndSlowMachines) {
  // At four ticks a picture about 150 pictures fit in, so kMostTicks must be at least 4 to reach
  // 600.
  for (const double cost : {0.001, kTick / 2.4, kTick, kTick * 1.5, kTick * 4}) {
    const std::vector<int> ticks = Pace([cost](int) { return cost; });
    EXPECT_NEAR(std::accumulate(ticks.begin(), ticks.end(), 0), 600, 5) << cost;
  }
}

TEST(PacerTest, JitterDoublesNoTickAndAStallIsNotMadeUp) {
  EXPECT_EQ(std::ranges::max(Pace([](int i) { return kTick * (i % 2 == 0 ? 1.2 : 0.8); })), 1);
  // The first picture takes five seconds, worth 300 ticks; the second runs kMostTicks and the rest
  // is dropped.
  const std::vector<int> ticks = Pace([](int i) { return i == 1 ? 5 : 0.001; });
  EXPECT_EQ(ticks[1], Pacer::kMostTicks);
  EXPECT_EQ(ticks[2], 1);
}

using WindowInputTest = SceneTest;

TEST_F(WindowInputTest, ARealFingerCountsOnceAndIsLostWithTheFocus) {
  ASSERT_EQ(SDL_VideoInit("offscreen"), 0);
  WindowInput input;
  const auto send = [&input](const auto& part) {
    SDL_Event event{};
    std::memcpy(&event, &part, sizeof part);
    input.Handle(event, {960, 540});
  };
  // SDL echoes a touch as a mouse press with this id; counting both would give two fingers.
  SDL_MouseButtonEvent echo{};
  echo.type = SDL_MOUSEBUTTONDOWN;
  echo.which = SDL_TOUCH_MOUSEID;
  echo.button = SDL_BUTTON_LEFT;
  send(echo);
  SDL_TouchFingerEvent touch{};
  touch.type = SDL_FINGERDOWN;
  touch.touchId = 5;
  touch.x = touch.y = 0.25f;
  send(touch);
  Ticks(1);
  ASSERT_EQ(Input::Fingers().size(), 1);
  // 0.25 * 1920 = 480 and 0.75 * 1080 = 810: twice the size given to Handle, with y counted
  // upwards.
  EXPECT_EQ(Input::Fingers()[0].position, (Vec2{480, 810}));
  EXPECT_TRUE(Input::TouchScreenInUse());

  SDL_WindowEvent away{};
  away.type = SDL_WINDOWEVENT;
  away.event = SDL_WINDOWEVENT_FOCUS_LOST;
  send(away);
  Ticks(1);
  EXPECT_EQ(Input::Fingers()[0].phase, Finger::Phase::CANCELLED);
  SDL_VideoQuit();
}

}  // namespace
}  // namespace sirrel

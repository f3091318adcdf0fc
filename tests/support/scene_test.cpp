/*
 * Gives each test its own run of the runtime and moves it along tick by tick. The constructor
 * begins the run, and the destructor ends it and turns the faults still untaken into test
 * failures. `Pass` and `PassUntil` translate seconds into ticks.
 */
#include "support/scene_test.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/scenes.h"

namespace sirrel {
namespace {

constexpr uint64_t kSeed = 1;

}  // namespace

// Faults left from before are dropped first, so that they are not blamed on this test.
SceneTest::SceneTest() {
  TakeFaults();
  Relaunch();
}

SceneTest::~SceneTest() {
  // What the test's subscriptions write to has gone with its body, and the scene's last words may raise events.
  std::destroy_at(&ear);
  // `ear` is destroyed once more as a member, so a live object has to stand in its place.
  std::construct_at(&ear);
  EndRun();
  for (const std::string& fault : TakeFaults()) ADD_FAILURE() << fault;
}

void SceneTest::Play(const std::string& yaml, int index) {
  Scenes::Define(index, Node::Parse(yaml, "test scene"));
  OpenScene(index);
}

void SceneTest::Relaunch() { BeginRun(kSeed); }

void SceneTest::Ticks(int count) {
  for (int i = 0; i < count; ++i) Tick();
}

void SceneTest::Pass(float seconds) { Ticks(Time::TicksIn(seconds)); }

bool SceneTest::PassUntil(const std::function<bool()>& condition, float seconds) {
  const double end = Time::RealNow() + seconds;
  // The condition is asked before the clock, so one that already holds succeeds without a tick,
  // and one met by the last tick still counts.
  while (!condition()) {
    if (Time::RealNow() >= end) return false;
    Tick();
  }
  return true;
}

void PrintTo(Vec2 value, std::ostream* out) { *out << '(' << value.x << ", " << value.y << ')'; }
void PrintTo(Vec3 value, std::ostream* out) { *out << '(' << value.x << ", " << value.y << ", " << value.z << ')'; }

void PrintTo(Color value, std::ostream* out) {
  *out << '(' << value.r << ", " << value.g << ", " << value.b << ", " << value.a << ')';
}

}  // namespace sirrel

#include "engine/platform/pacer.h"

#include <algorithm>

#include "engine/timing/time.h"

namespace sirrel {
namespace {

constexpr double kTick = 1.0 / Time::kTicksPerSecond;
/// A tick may run this early, so that a display which paces the game itself gets one for each picture despite jitter.
constexpr double kSlack = kTick / 4;

}  // namespace

Pacer::Turn Pacer::Next(double now) {
  if (due < 0) due = now;
  const double late = now - due;
  const int owed = 1 + static_cast<int>(std::clamp<double>(late / kTick, 0, kMostTicks));
  const Turn turn{.sleep = late < -kSlack ? -late : 0, .ticks = std::min(owed, kMostTicks)};
  due = owed > kMostTicks ? now + kTick : due + owed * kTick;
  return turn;
}

}  // namespace sirrel

/*
 * Keeps the run's clock. Frame, delta and game time change only in `Advance`, so they read the
 * same all through a tick.
 */
#include "engine/timing/time.h"

#include <cmath>

#include "engine/core/run_state.h"

namespace sirrel {
namespace {

struct Clock {
  int frame = 0;
  double gameTicks = 0;
  float scale = 1;
  float delta = Time::kTick;
};

RunState<Clock> gameClock;

}  // namespace

int Time::TicksIn(float seconds) { return static_cast<int>(std::lround(seconds * kTicksPerSecond)); }

float Time::Delta() { return gameClock->delta; }
double Time::Now() { return gameClock->gameTicks / kTicksPerSecond; }
double Time::RealNow() { return static_cast<double>(gameClock->frame) / kTicksPerSecond; }
int Time::Frame() { return gameClock->frame; }
float Time::Scale() { return gameClock->scale; }
void Time::SetScale(float scale) { gameClock->scale = scale; }

void Time::Advance() {
  ++gameClock->frame;
  // Summed in ticks, not seconds: at a scale of 0.5, 120 calls add 60, which `Now` gives as 1
  // second and `RealNow` as 2.
  gameClock->gameTicks += gameClock->scale;
  gameClock->delta = gameClock->scale * kTick;
}

}  // namespace sirrel

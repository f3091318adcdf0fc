/*
 * Times one tick of a run filled with looping tweens and as many routines that wait without end,
 * at two sizes.
 */
#include <benchmark/benchmark.h>

#include "engine/runtime/runtime.h"
#include "engine/scene/behaviour.h"

namespace sirrel {
namespace {

void TimeTicks(benchmark::State& state) {
  // One tick goes ahead of the measured ones, so work left over from the set-up stays out of the
  // timing.
  Tick();
  for ([[maybe_unused]] auto pass : state) Tick();
  EndRun();
}

Routine _Doze() { co_await Seconds(kInfinity); }

/// That many running tweens, and as many waiting routines.
void TweensAndRoutines(benchmark::State& state) {
  BeginRun(1);
  for (int i = 0; i < state.range(0); ++i) {
    const Ref<Behaviour> behaviour = Object::Create("Mover")->Add<Behaviour>();
    behaviour->Tween().MoveTo(Vec3{5, 3, 0}, {.seconds = 2, .ease = Ease::IN_OUT_QUAD, .loop = Loop::PING_PONG});
    behaviour->StartRoutine(_Doze());
  }
  TimeTicks(state);
}
BENCHMARK(TweensAndRoutines)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sirrel

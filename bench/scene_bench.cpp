#include <benchmark/benchmark.h>
#include <malloc.h>

#include "engine/runtime/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/storage/temporary_data_folder.h"

namespace sirrel {
namespace {

constexpr int kFirstLevel = 3;
constexpr int kLastLevel = 8;

/// A tick with that many sprites, of which a few are in view.
void IdleScenery(benchmark::State& state) {
  BeginRun(1);
  std::string scene = "- {tag: MainCamera, Camera: {}}\n";
  for (int i = 0; i < state.range(0); ++i) {
    scene += "- {at: [" + std::to_string(i) + ", 0], Sprite: {picture: forest/fern_1, sway: 3}}\n";
  }
  Scenes::Define(kFirstLevel, Node::Parse(scene, "scenery"));
  OpenScene(kFirstLevel);
  Tick();
  for ([[maybe_unused]] auto pass : state) Tick();
  EndRun();
}
BENCHMARK(IdleScenery)->Arg(0)->Arg(10'000)->Unit(benchmark::kMillisecond);

/// The reload after a death, and how much more of the heap is in use after two hundred of them.
void Reload(benchmark::State& state) {
  const TemporaryDataFolder folder;
  BeginRun(1);
  const auto reload = [&] {
    OpenScene(static_cast<int>(state.range(0)));
    Tick();
  };
  for (int warmUp = 0; warmUp < 70; ++warmUp) reload();
  const auto before = static_cast<double>(mallinfo2().uordblks);
  for ([[maybe_unused]] auto pass : state) reload();
  state.counters["heap_growth_KB"] = (static_cast<double>(mallinfo2().uordblks) - before) / 1024;
  EndRun();
}
BENCHMARK(Reload)->DenseRange(kFirstLevel, kLastLevel)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sirrel

// Records the opening film from its scene, content/scenes/film.yaml. See content/films/README.md.

#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/core/fault.h"
#include "engine/graphics/offscreen_context.h"
#include "engine/graphics/renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/storage/temporary_data_folder.h"
#include "engine/timing/time.h"
#include "film_writer.h"

namespace sirrel {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kFrameRate = 30;
constexpr int kSeconds = 24;
constexpr int kQuality = 31;
constexpr size_t kMostBytes = 5'000'000;

// The ticks come before the picture, so the first one shows the scene after one interval, not at
// its start. A fault in any of those ticks stops the whole recording.
Bitmap Shoot(Renderer& renderer, int ticks) {
  for (int tick = 0; tick < ticks; ++tick) Tick();
  if (!TakeFaults().empty()) throw std::runtime_error("the scene has faults");
  return renderer.Capture(kWidth, kHeight);
}

void Record(Renderer& renderer, const std::string& path) {
  FilmWriter writer(kWidth, kHeight, kFrameRate, kQuality);
  // 24 seconds at 30 frames make 720 frames, and number 720 closes the stream. The ticks for each
  // frame come from a whole-number division, so the tick rate must be a multiple of the frame rate
  // for the film to keep the scene's pace.
  for (int frame = 1; frame <= kSeconds * kFrameRate; ++frame) {
    writer.Add(Shoot(renderer, Time::kTicksPerSecond / kFrameRate), frame == kSeconds * kFrameRate);
    if (frame % kFrameRate == 0) std::printf("%d s, %zu bytes\n", frame / kFrameRate, writer.Bytes().size());
  }
  // Checked before writing, so a film that is too large leaves an earlier file as it was.
  if (writer.Bytes().size() > kMostBytes) throw std::runtime_error("the film is too large to commit");
  if (!WriteFileAtomically(path, writer.Bytes())) throw std::runtime_error("cannot write " + path);
}

void TakeStills(Renderer& renderer, const std::string& folder) {
  for (int second = 1; second <= kSeconds; ++second) {
    // The zero keeps the names in order when sorted: 01.png to 24.png.
    const std::string path = folder + (second < 10 ? "/0" : "/") + std::to_string(second) + ".png";
    if (!WritePng(Shoot(renderer, Time::kTicksPerSecond), path)) throw std::runtime_error("cannot write " + path);
  }
}

void Run(bool stills, const std::string& out) {
  const TemporaryDataFolder dataFolder;
  const auto context = OffscreenContext::Create();
  if (!context) throw std::runtime_error("this machine has no OpenGL");
  // Created after the context and therefore destroyed before it, while OpenGL is still there.
  Renderer renderer;
  BeginRun(1);
  Scenes::Define(0, Node::Load("scenes/film"));
  OpenScene(0);
  (stills ? TakeStills : Record)(renderer, out);
  EndRun();
}

}  // namespace
}  // namespace sirrel

// The path is the last argument in both forms. The exit code is 2 for wrong usage and 1 for a
// recording that failed.
int main(int count, char** arguments) {
  const bool stills = count == 3 && std::string(arguments[1]) == "--stills";
  if (count != 2 && !stills) {
    std::fputs("usage: sirrel-film FILM.ogv | --stills FOLDER\n", stderr);
    return 2;
  }
  try {
    sirrel::Run(stills, arguments[count - 1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "sirrel-film: %s\n", error.what());
    return 1;
  }
}

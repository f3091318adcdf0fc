/*
 * Runs the game tick by tick under the options given, and measures it. The constructor prepares
 * the data folder, the window or sound recorder and the subscriptions, and then begins the first
 * run; Tick advances the game, and Finish prints the faults and a line of JSON. The list of tick
 * durations is also the clock, so game time goes on across relaunches.
 */
#include "playtest/driver.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>

#include "engine/audio/sound.h"
#include "engine/audio/sound_device.h"
#include "engine/audio/sound_file.h"
#include "engine/core/settings.h"
#include "engine/graphics/offscreen_context.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/platform/window.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/scenes.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/json.h"
#include "engine/storage/temporary_data_folder.h"
#include "engine/timing/time.h"
#include "game/story/story_text.h"
#include "playtest/levels.h"

namespace sirrel {
namespace {

constexpr float kSecondsBetweenShots = 3;

std::string Figure(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

std::string EnabledBehaviours() {
  std::string names;
  for (const ComponentClass* behaviour : BehaviourClasses()) {
    if (behaviour->everEnabled) names += (names.empty() ? "" : ",") + JsonQuoted(behaviour->name);
  }
  return "[" + names + "]";
}

}  // namespace

Driver::Driver(Options given) : options(std::move(given)), startedAt(WallSeconds()), usedBefore(Usage::Now()) {
  if (options.data.empty()) {
    temporary = std::make_unique<TemporaryDataFolder>();
  } else {
    std::filesystem::create_directories(options.data);
    SetDataFolder(options.data);
  }
  if (!options.shots.empty()) std::filesystem::create_directories(options.shots);
  // With a window there is no recorder, so options.sound takes effect only without one.
  if (options.window) {
    window = std::make_unique<Window>(Window::Options{.title = "The Sirrel: play-test",
                                                      .width = static_cast<int>(options.size.x),
                                                      .height = static_cast<int>(options.size.y),
                                                      .heedsPlayer = false});
  } else if (!options.sound.empty()) {
    recorder = std::make_unique<SoundDevice>(SoundDevice::MEMORY);
  }
  Subscribe(Scenes::Opened, [this] {
    // The window's figures start afresh whenever a level opens, which leaves out the time spent in
    // menus before it.
    if (!window || !IsLevelScene(Scenes::ActiveIndex())) return;
    usedBefore = Usage::Now();
    picturesBefore = window->PicturesShown();
  });
  Subscribe(StoryText::Missed, ReportFault);
  Relaunch();
}

// Members are destroyed after this body, so the run ends while the window, renderer and temporary
// folder still exist.
Driver::~Driver() { EndRun(); }

void Driver::Relaunch() {
  // The launch count goes into the upper 32 bits, so launches differ yet repeat for the same seed:
  // seed 7 with a count of 1 gives 4294967303.
  BeginRun(options.seed + (static_cast<uint64_t>(launches++) << 32));
  Screen::Fit(options.size);
}

int Driver::SubjectScene() const {
  if (!options.subject.ends_with(".yaml")) return ReadAs<int>(Node::Parse(options.subject, "SCENE"));
  const int playground = Scenes::IndexOf("Scene_Playground");
  Scenes::Define(playground, ReadYaml(options.subject));
  return playground;
}

Node Driver::ReadYaml(const std::string& path) {
  const std::ifstream file(path);
  if (!file) throw Fault("cannot read " + path);
  return Node::Parse((std::ostringstream() << file.rdbuf()).str(), path);
}

void Driver::AwaitWindow() {
  if (!window->AwaitTick()) throw Fault("the window was closed");
  if (firstPictureSeconds == 0 && window->PicturesShown() > 0) firstPictureSeconds = SecondsSinceLaunch();
  NotePicture();
}

void Driver::NotePicture() {
  mostDrawCalls = std::max(mostDrawCalls, Drawing().Statistics().drawCalls);
  mostScreens = std::max(mostScreens, Drawing().Statistics().screens);
}

void Driver::Tick() {
  if (window) AwaitWindow();
  const double before = WallSeconds();
  // The qualified name is needed, since a plain Tick would call this method again. Only the game's
  // own tick is timed, not the wait for the window, the sound or the shots.
  sirrel::Tick();
  tickMicroseconds.push_back(static_cast<float>((WallSeconds() - before) * 1e6));
  if (recorder) {
    recorder->Update(Sound::Voices());
    recorder->Render(recording);
  }
  // At least 1, because it is used as a divisor below.
  const size_t interval = std::max(1, Time::TicksIn(options.every.value_or(kSecondsBetweenShots)));
  // With draw but no shots folder, the picture is still drawn and counted in the statistics, but
  // not saved.
  if ((options.draw || !options.shots.empty()) && tickMicroseconds.size() % interval == 0) TakeShot();
}

void Driver::Pass(float seconds) {
  for (int i = Time::TicksIn(seconds); i > 0; --i) Tick();
}

float Driver::Seconds() const { return static_cast<float>(tickMicroseconds.size()) * Time::kTick; }

Renderer& Driver::Drawing() {
  // The offscreen context is made when a picture is first wanted, so a run without pictures does
  // not need OpenGL.
  if (Renderer::Current() == nullptr) {
    context = OffscreenContext::Create();
    if (!context) throw Fault("pictures need OpenGL ES 3, and there is none here");
    renderer = std::make_unique<Renderer>();
  }
  return *Renderer::Current();
}

Bitmap Driver::Picture() {
  Bitmap picture = Drawing().Capture(static_cast<int>(options.size.x), static_cast<int>(options.size.y));
  NotePicture();
  return picture;
}

void Driver::Save(const Bitmap& picture, const std::string& path) {
  if (path.empty()) throw Fault("--out must name the picture's file");
  if (picture.Empty() || !WritePng(picture, std::filesystem::absolute(path))) throw Fault("cannot write " + path);
}

void Driver::TakeShot() {
  char name[32];
  // Padded with zeros so that names sort by time: 12.5 seconds gives /0012.50.png.
  std::snprintf(name, sizeof name, "/%07.2f.png", Seconds());
  const Bitmap picture = Picture();
  if (!options.shots.empty()) Save(picture, options.shots + name);
}

// The value must already be JSON, as only the key is quoted here. Each entry ends in a comma,
// which Finish relies on when it puts the behaviours after the notes.
void Driver::Note(const std::string& key, const std::string& json) { notes += JsonQuoted(key) + ":" + json + ","; }

void Driver::NoteWindowFigures() {
  const Usage used = Usage::Now();
  // At least 1, to avoid dividing by zero. For example, 600 pictures in 10 wall seconds and 6 CPU
  // seconds give 60.00 a second and 10.00 ms each.
  const double pictures = std::max(1, window->PicturesShown() - picturesBefore);
  Note("first_picture_seconds", Figure(firstPictureSeconds));
  Note("pictures_per_second", Figure(pictures / (used.wallSeconds - usedBefore.wallSeconds)));
  Note("cpu_ms_per_picture", Figure((used.cpuSeconds - usedBefore.cpuSeconds) * 1000 / pictures));
  Note("main_thread_ms_per_picture", Figure((used.threadSeconds - usedBefore.threadSeconds) * 1000 / pictures));
  Note("most_resident_mb", Figure(used.mostResidentMegabytes));
}

bool Driver::Finish() {
  if (window) NoteWindowFigures();
  // This comes before TakeFaults, so that a failed write counts among the faults and makes the
  // result false.
  if (recorder && !WriteWav(options.sound, recording, SoundDevice::kRate)) ReportFault("cannot write " + options.sound);
  const std::vector<std::string> faults = TakeFaults();
  for (const std::string& fault : faults) std::printf("fault: %s\n", fault.c_str());
  if (mostDrawCalls > 0) {
    Note("most_draw_calls", std::to_string(mostDrawCalls));
    Note("most_screens_filled", Figure(mostScreens));
  }
  // A run without ticks gets a single zero, which keeps both the mean and the percentile's index
  // defined.
  std::vector<float> times = tickMicroseconds.empty() ? std::vector<float>{0} : tickMicroseconds;
  // The percentile is read by position, so the times must be sorted: of 200, index 198 is taken,
  // the second longest.
  std::ranges::sort(times);
  const double mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
  std::printf(R"({"ok":%s,"game_seconds":%.2f,"wall_seconds":%.3f,"faults":%zu,"tick_mean_us":%.1f,"tick_p99_us":%.1f,)"
              R"(%s"behaviours":%s})"
              "\n",
              faults.empty() ? "true" : "false", Seconds(), WallSeconds() - startedAt, faults.size(), mean,
              times[times.size() * 99 / 100], notes.c_str(), EnabledBehaviours().c_str());
  return faults.empty();
}

}  // namespace sirrel

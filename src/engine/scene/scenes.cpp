/*
 * Keeps the scene index, a cache of parsed blueprints and at most one requested change. `Load` and
 * `LoadInBackground` only record the request; `Change` carries it out later, once it is no longer
 * held.
 */
#include "engine/scene/scenes.h"

#include <future>

#include "engine/core/run_state.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/stage.h"
#include "engine/timing/time.h"

namespace sirrel {
namespace {

/// A background load counts as ready after this long, and is waited for if it is not. That way the same fingers give
/// the same game however fast the machine is.
constexpr int kBackgroundFrames = 30;

struct Entry {
  std::string path;
  std::string file;
  FIELDS(path, file)

  std::shared_future<std::vector<Blueprint>> blueprints;
};

// `wanted` is -1 while no change is asked for. `held` keeps `Change` from acting on a background
// load until it is released.
struct State {
  std::vector<Entry> entries;
  int active = -1;
  int wanted = -1;
  bool held = false;
  int readyFrame = 0;
};

RunState<State> state;

std::vector<Entry>& Entries() {
  if (state->entries.empty()) ReadSetting({Node::Load("scenes/index")}, state->entries);
  return state->entries;
}

Entry& EntryOf(int index) {
  if (index < 0 || index >= Scenes::Count()) throw Fault("there is no scene " + std::to_string(index));
  return Entries()[index];
}

// Without a '/', `rfind` gives npos, and npos + 1 wraps to 0, so the whole path is the name.
std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Does nothing if the entry already has a future, so a scene is parsed once and then reused. A
// deferred read runs in the first `get` or `wait`. A `Fault` is caught inside the task, so a
// broken scene comes out as an empty one.
void StartReading(Entry& entry, std::launch when) {
  if (entry.blueprints.valid()) return;
  entry.blueprints = std::async(when, [file = entry.file] {
    try {
      return Blueprint::OfScene(Node::Load("scenes/" + file));
    } catch (const Fault& fault) {
      ReportFault(fault.what());
      return std::vector<Blueprint>{};
    }
  });
}

void Request(int index, bool inBackground) {
  if (state->wanted >= 0) return;
  StartReading(EntryOf(index), inBackground ? std::launch::async : std::launch::deferred);
  state->wanted = index;
  state->held = inBackground;
  // Asked for in frame 100, progress stays 0 through frame 129; from 130 on it waits for the read.
  state->readyFrame = Time::Frame() + kBackgroundFrames;
}

}  // namespace

int Scenes::Count() { return static_cast<int>(Entries().size()); }

int Scenes::IndexOf(std::string_view pathOrName) {
  for (int index = 0; index < Count(); ++index) {
    const std::string& path = Entries()[index].path;
    if (path == pathOrName || NameOf(path) == pathOrName) return index;
  }
  return -1;
}

const std::vector<Blueprint>& Scenes::BlueprintsOf(int index) {
  StartReading(EntryOf(index), std::launch::deferred);
  return EntryOf(index).blueprints.get();
}

void Scenes::Define(int index, const Node& objects) {
  EntryOf(index).blueprints = std::async(std::launch::deferred, Blueprint::OfScene, objects);
}

int Scenes::ActiveIndex() { return state->active; }
std::string Scenes::ActivePath() { return state->active < 0 ? "" : EntryOf(state->active).path; }
std::string Scenes::ActiveName() { return NameOf(ActivePath()); }

void Scenes::Load(int index) { Request(index, false); }
void Scenes::LoadInBackground(int index) { Request(index, true); }
void Scenes::ReleaseBackgroundLoad() { state->held = false; }

float Scenes::BackgroundProgress() {
  if (state->wanted < 0 || Time::Frame() < state->readyFrame) return 0;
  EntryOf(state->wanted).blueprints.wait();
  return kReady;
}

void Scenes::Change() {
  if (state->wanted < 0 || state->held) return;
  // Fetched while `wanted` is still set, so a load requested by the ending scene's hooks is
  // ignored.
  const std::vector<Blueprint>& blueprints = BlueprintsOf(state->wanted);
  Stage::EndScene();
  ResetState(Span::SCENE);
  // Switched before waking, so new components see their own scene as active and can already
  // request the next one.
  state->active = std::exchange(state->wanted, -1);
  SceneBuilder(blueprints, Stage::Top()).Wake();
  Opened.Raise();
}

}  // namespace sirrel

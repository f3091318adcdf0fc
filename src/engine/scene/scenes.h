#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/node.h"

namespace sirrel {

struct Blueprint;

/// The scenes that content/scenes/index.yaml lists by build index, and the change from one to the next.
class Scenes {
 public:
  /// A scene has been built and is awake.
  static inline Event<> Opened;

  static int Count();
  /// By path ("Scenes/Levels/Scene_Level1") or name ("Scene_Level1"); -1 if there is none.
  static int IndexOf(std::string_view pathOrName);
  static const std::vector<Blueprint>& BlueprintsOf(int index);
  /// Puts other objects behind a build index for the rest of the run: how tests and tools bring scenes of their own.
  static void Define(int index, const Node& objects);

  /// -1 and empty before the first scene.
  static int ActiveIndex();
  static std::string ActivePath();
  static std::string ActiveName();

  /// Replaces the scene at the end of this tick. Ignored while another change is under way.
  static void Load(int index);
  /// Reads the scene on another thread, and holds it back until `ReleaseBackgroundLoad`.
  static void LoadInBackground(int index);
  /// `kReady` once the scene only waits to be released, and less until then.
  static float BackgroundProgress();
  static void ReleaseBackgroundLoad();
  static constexpr float kReady = 0.9f;

  /// The tick's last phase: makes the change that was asked for, if any.
  static void Change();
};

}  // namespace sirrel

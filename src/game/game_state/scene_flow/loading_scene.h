#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// Runs the loading scene: its children are the notes that rise while the next scene is read, and the last child of
/// its parent is the black image that ends it.
class Loader_SirrelAnimation : public Behaviour {
 public:
  /// The scene to load.
  static inline RunState<int> sceneIndex;

 private:
  void Enabled() override;
  Routine _LoadAsync();
  void FadeToLoadedScene();
  void RaiseNote(const Ref<Object>& note);
  void NoteFade(const Ref<Object>& note, Vec3 startPosition);
  void ResetNote(const Ref<Object>& note, Vec3 startPosition);
};

/// A line to read while a scene loads.
struct Tip {
  std::string tip;
};

/// All of them, as their file lists them.
struct Tips {
  static Tips FromJson(std::string_view jsonText);

  std::vector<Tip> tips;
};

/// Shows one of the tips of text/loadingScreenTips.json in its text.
class Loader_Tips : public Behaviour {
  void Enabled() override;
};

}  // namespace sirrel

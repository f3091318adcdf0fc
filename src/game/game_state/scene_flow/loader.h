#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// The black image over every scene. It fades the scene in, and out again before a change.
class Loader : public Behaviour {
 public:
  static constexpr int kMenuIndex = 1;
  static constexpr int kPlaygroundIndex = 9;

  /// The opening fade is over.
  static inline Event<> LoadedScene;

  /// Fades out and goes there by way of the loading scene. Like all that follow, it is ignored once a change has begun.
  static void LoadNewScene(int sceneIndex);
  static void LoadNewSceneWithoutLoader(int sceneIndex);
  static void GoToBlack();
  static void GoFromBlack();

  /// Whether the scene is fading out to make way for another.
  static bool IsChangingScene();
  /// Whether the scene is dark, or on its way into or out of the dark.
  static bool HidesScene();

 private:
  void Woken() override;
  Routine _FadeIn();
  void Leave(std::function<void()> load);
  void Fade(Color color, float seconds);

  static inline SceneState<Ref<Loader>> instance;
  bool leaving = false;
};

}  // namespace sirrel

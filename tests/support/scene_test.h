#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/stage.h"
#include "engine/storage/temporary_data_folder.h"

namespace sirrel {

/// A fresh run of the real runtime. Any fault that the test does not take with `TakeFaults` fails it.
class SceneTest : public testing::Test {
 protected:
  static constexpr int kPlayground = 9;

  SceneTest();
  ~SceneTest() override;

  /// Opens a scene written out here. It stands in for that build index, so it comes back after a reload.
  static void Play(const std::string& yaml, int index = kPlayground);
  /// Ends the run and begins another, as closing and starting the game would.
  static void Relaunch();

  static void Ticks(int count);
  /// Ticks through that many seconds, paused or not.
  static void Pass(float seconds);
  /// Ticks until `condition` holds; false if it still does not after `seconds`.
  [[nodiscard]] static bool PassUntil(const std::function<bool()>& condition, float seconds = 10);

  /// The first object of that name, active or not.
  static Ref<Object> Named(std::string_view name) { return Stage::Top().Find(name); }
  /// The first component of that kind in the scene, or on or below the object of that name.
  template <class T>
  static Ref<T> The() {
    return FindComponent<T>(Search::ALL);
  }
  template <class T>
  static Ref<T> The(std::string_view name) {
    return Named(name)->GetInChildren<T>(Search::ALL);
  }

  /// Keeps `count` at the number of times that the event has been raised from now on.
  template <class... Args>
  void Count(Event<Args...>& event, int& count) {
    ear.Subscribe(event, [&count] { ++count; });
  }

  /// For the test's own subscriptions.
  Listener ear;

 private:
  /// Empty when the test begins, and kept over `Relaunch`.
  TemporaryDataFolder dataFolder;
};

void PrintTo(Vec2 value, std::ostream* out);
void PrintTo(Vec3 value, std::ostream* out);
void PrintTo(Color value, std::ostream* out);

}  // namespace sirrel

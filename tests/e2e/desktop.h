#pragma once

#include <functional>
#include <memory>

#include "e2e/process.h"
#include "engine/core/math.h"
#include "engine/graphics/bitmap.h"

namespace sirrel {

/// A display of its own with the real game on it, worked by mouse and keys and watched through its pixels.
class Desktop {
 public:
  /// The window is shrunk to this, to spare a machine that draws in software.
  static constexpr int kWidth = 640, kHeight = 360;

  /// The game keeps its data below `folder`.
  Desktop(const std::string& executable, const std::string& folder);

  Process& Game() { return *game; }
  /// The text of a file in the game's data folder.
  std::string DataFile(const std::string& name) const;
  Bitmap Picture() const;
  static Vec2 ToPixels(Vec2 screenPoint);

  void Click(Vec2 screenPoint) const;
  /// Runs xdotool; false if it fails.
  bool Do(std::vector<std::string> arguments) const;
  /// Looks again and again; false after `seconds`, or once the game has ended.
  [[nodiscard]] bool Await(const std::function<bool()>& condition, int seconds = 240);

 private:
  std::string folder;
  Process server;
  std::string display;
  std::unique_ptr<Process> game;
};

}  // namespace sirrel

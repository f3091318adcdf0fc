#pragma once

#include <memory>
#include <string>

namespace sirrel {

/// The window, with the renderer, the sound device and the clock. One may exist at a time. The whole loop is
/// `while (window.AwaitTick()) Tick();`.
class Window {
 public:
  struct Options {
    std::string title;
    /// The name of a picture.
    std::string icon = {};
    int width = 1280;
    int height = 720;
    /// Off, it only shows what something else plays: it feeds no input and keeps its size.
    bool heedsPlayer = true;
  };

  /// Throws std::runtime_error, with a line for the player, where there is no display or no OpenGL ES 3.
  explicit Window(const Options& options);
  ~Window();

  /// Returns when the next tick is due, having shown a picture and taken in the player's input unless the game is
  /// behind. False once the window has been closed.
  bool AwaitTick();
  int PicturesShown() const;

 private:
  struct Parts;

  void Present();
  void TakeEvents(bool heedPlayer);
  void KeepAlive();

  std::unique_ptr<Parts> parts;
};

/// The folder for the player's files, created if need be; empty if it cannot be.
std::string PlayerFolder(const std::string& studio, const std::string& game);

}  // namespace sirrel

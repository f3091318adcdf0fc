#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/node.h"
#include "engine/graphics/bitmap.h"
#include "playtest/options.h"
#include "playtest/usage.h"

namespace sirrel {

class OffscreenContext;
class Renderer;
class SoundDevice;
class TemporaryDataFolder;
class Window;

/// Runs the game for a command: keeps its data folder, ticks it, takes its pictures and writes the report.
class Driver : public Listener {
 public:
  explicit Driver(Options given);
  ~Driver() override;

  const Options options;

  /// Begins again as a new run of the program would, with only the files left.
  void Relaunch();
  /// The build index that the subject names. A scene file stands in for the playground.
  int SubjectScene() const;

  static Node ReadYaml(const std::string& path);

  void Tick();
  void Pass(float seconds);
  float Seconds() const;

  /// Throws a `Fault` where there is no OpenGL.
  Renderer& Drawing();
  Bitmap Picture();
  static void Save(const Bitmap& picture, const std::string& path);

  /// Adds a member to the report; `json` is its value as it will stand there.
  void Note(const std::string& key, const std::string& json);
  /// Prints the faults and the report, and tells whether all was well.
  bool Finish();
  std::string Describe() const override { return options.command; }

 private:
  void AwaitWindow();
  void NotePicture();
  void TakeShot();
  void NoteWindowFigures();

  std::unique_ptr<TemporaryDataFolder> temporary;
  std::unique_ptr<OffscreenContext> context;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<Window> window;
  std::unique_ptr<SoundDevice> recorder;
  std::vector<float> recording;
  double startedAt;
  /// When the last level opened: the window's figures count from there.
  Usage usedBefore;
  int picturesBefore = 0;
  double firstPictureSeconds = 0;
  int launches = 0;
  std::vector<float> tickMicroseconds;
  int mostDrawCalls = 0;
  float mostScreens = 0;
  std::string notes;
};

}  // namespace sirrel

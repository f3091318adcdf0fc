#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"

namespace sirrel {

class Text;

/// A development aid: shows the frames per second of game time in its text, from red to green.
class Logger_FPS : public Behaviour {
 public:
  float updateInterval = 0.5f;
  SETTINGS(updateInterval)

 private:
  void Started() override { timeleft = updateInterval; }
  void FrameStep() override;

  float accum = 0;
  int frames = 0;
  float timeleft = 0;
};

/// A development aid: a log on the screen, for where there is no console.
class Logger : public Behaviour {
 public:
  static void Log(std::string_view text);

 private:
  void Woken() override;

  static inline SceneState<Ref<Text>> txt;
};

}  // namespace sirrel

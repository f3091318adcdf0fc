/*
 * Shows an averaged frame rate and appends log lines to a text on the screen.
 */
#include "game/game_state/scene_flow/diagnostics.h"

#include <cstdio>

#include "engine/ui/text.h"

namespace sirrel {

REGISTER(Logger_FPS)
REGISTER(Logger)

void Logger_FPS::FrameStep() {
  timeleft -= Time::kTick;
  // At scale 1 and sixty ticks a second each frame adds 60; at scale 0.5 it adds 30, so slow
  // motion lowers the reading.
  accum += Time::Scale() / Time::kTick;
  ++frames;
  if (timeleft > 0) return;

  const float rate = accum / static_cast<float>(frames);
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.2f", rate);
  Get<Text>()->text = digits;
  Get<Text>()->SetTint(rate < 10 ? Color{1, 0, 0} : rate < 30 ? Color{1, 1, 0} : Color{0, 1, 0});
  accum = 0;
  frames = 0;
  timeleft = updateInterval;
}

void Logger::Woken() { txt = Get<Text>(); }

void Logger::Log(std::string_view text) {
  if (*txt) txt->text += "\n" + std::string(text);
}

}  // namespace sirrel

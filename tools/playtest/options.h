#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace sirrel {

/// The play-tester's command line.
struct Options {
  std::string command;
  /// A scene, a level or nothing, as the command needs.
  std::string subject;

  std::string data;
  uint64_t seed = 1;
  Vec2 size{1280, 720};

  std::string out;
  std::optional<Vec2> at;
  std::optional<Vec2> look;
  float zoom = 1;
  std::optional<Rect> area;
  float after = 2;
  /// A finger on an object's name or a screen point, lifted there for a tap or over `onto` for a drag.
  struct Touch {
    std::string what;
    std::string onto;
  };
  std::vector<Touch> touches;
  /// How long each of those touches stays down before it is lifted: a drag holds it at the end of its move.
  float hold = 0.1f;
  int frames = 1;
  std::optional<float> every;

  std::optional<float> seconds;
  /// How long the bot gives each line of a conversation before it taps on.
  float reading = 1.5f;
  bool buttons = false;
  bool skipCutscenes = false;
  int fromTorch = 0;
  std::string shots;
  std::string sound;
  std::string route;
  bool draw = false;
  bool window = false;
  bool keys = false;
  bool sloppy = false;
  bool trace = false;

  /// Throws a `Fault` that says what is wrong.
  static Options Parse(const std::vector<std::string>& words);
  static const char* Usage();
};

}  // namespace sirrel

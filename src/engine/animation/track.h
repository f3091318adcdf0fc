#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/timing/easing.h"

namespace sirrel {

/// One number that clips can change: a property of a figure's piece or of an object.
struct Channel {
  enum class Property {
    TURN,
    X,
    Y,
    SCALE_X,
    SCALE_Y,
    ALPHA,
    SHOWN,
    Z,
    TURN_Y,
    RED,
    GREEN,
    BLUE,
    FADE,
    PICTURE,
    CAMERA
  };

  /// A piece's name, or an object's path.
  std::string target;
  bool ofObject = false;
  Property property = Property::TURN;

  /// Whether it jumps from key to key.
  bool IsStepped() const { return property == Property::SHOWN || property == Property::PICTURE; }
  bool operator==(const Channel&) const = default;
};

/// A value at a moment, and the way there from the key before.
struct Key {
  float time = 0;
  /// None stands for the channel's value at rest.
  std::optional<float> value{};
  /// None for a smooth curve through the neighbouring keys.
  std::optional<Ease> ease{};
  bool step = false;
};

/// A sine that is added to a channel.
struct Wave {
  float amplitude = 0;
  float period = 1;
  /// In periods.
  float phase = 0;

  float At(float time) const { return amplitude * std::sin(2 * kPi * (time / period + phase)); }
};

/// What one clip does to one channel.
struct Track {
  int channel = 0;
  /// In order of time.
  std::vector<Key> keys{};
  std::vector<Wave> waves{};

  /// `cycle` is the clip's length if it loops, else 0; the last key then leads round to the first.
  float KeyedAt(float time, float cycle, float rest) const;
};

}  // namespace sirrel

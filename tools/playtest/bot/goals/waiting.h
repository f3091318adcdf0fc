#pragma once

#include <optional>
#include <string>

#include "playtest/bot/bot.h"

namespace sirrel {

/// Something that a player can see to be so. All that is given must hold.
struct Sighting {
  /// An active object's name or id; without it, the character.
  std::string object;
  std::optional<float> above;
  std::optional<float> below;
  std::optional<float> leftOf;
  std::optional<float> rightOf;
  /// Its y scale is less, or more, than this: spikes that are in or out.
  std::optional<float> shorterThan;
  std::optional<float> tallerThan;
  /// The object is destroyed or inactive.
  bool gone = false;
  FIELDS(object, above, below, leftOf, rightOf, shorterThan, tallerThan, gone)

  bool Holds(const Bot& bot) const;
};

}  // namespace sirrel

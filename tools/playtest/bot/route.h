#pragma once

#include <optional>
#include <vector>

#include "playtest/bot/goal.h"
#include "playtest/bot/goals/waiting.h"

namespace sirrel {

/// The way through a level, as a file of content/routes tells it. See docs/playtesting.md.
class Route {
 public:
  /// Throws a `Fault` at a mistake in the file.
  explicit Route(const Node& file);

  /// Plays the open level, through any deaths, until another scene opens or `enough` holds after a goal.
  /// Throws a `Fault`, with the goal's line, where the bot is stuck.
  void Follow(Bot& bot, const std::function<bool()>& enough);

 private:
  struct Leg {
    std::string description;
    Goal goal;
    /// Where a new life may take the route up, after this leg.
    std::optional<Vec2> restart;
    std::optional<Sighting> onlyIf;
    float within = 40;
  };

  static Leg ReadLeg(const Node& line);
  /// The leg with which a character that has just appeared goes on.
  size_t Resumption(Vec2 where);
  void Live(Bot& bot, const std::function<bool()>& enough);

  std::vector<Leg> legs;
  size_t current = 0;
  size_t furthest = 0;
};

}  // namespace sirrel

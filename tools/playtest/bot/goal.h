#pragma once

#include <functional>
#include <string>

#include "playtest/bot/bot.h"

namespace sirrel {

/// One line of a route, read and ready to be pursued.
using Goal = std::function<void(Bot&)>;

/// Reads `name: arguments`; rejects an unknown goal or argument.
Goal ReadGoal(const Node& entry);

namespace detail {
bool RegisterGoal(const char* name, std::function<Goal(const Node&)> read);

template <class Arguments>
std::function<Goal(const Node&)> GoalReader(void (*pursue)(Bot&, Arguments)) {
  return [pursue](const Node& node) -> Goal {
    return [pursue, arguments = ReadAs<std::decay_t<Arguments>>(node)](Bot& bot) { pursue(bot, arguments); };
  };
}
}  // namespace detail

/// Lets routes write `name: arguments` for `void function(Bot&, const Arguments&)`, whose arguments are any setting.
#define GOAL(name, function) \
  [[maybe_unused]] static const bool kGoal##function = detail::RegisterGoal(name, detail::GoalReader(function));

}  // namespace sirrel

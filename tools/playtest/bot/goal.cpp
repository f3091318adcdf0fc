/*
 * Maps each goal's name to the reader that turns a route entry into it.
 */
#include "playtest/bot/goal.h"

#include <map>

namespace sirrel {
namespace {

// Built on first use, so registrations that run during static initialisation find it whatever
// their order.
std::map<std::string, std::function<Goal(const Node&)>>& Readers() {
  static std::map<std::string, std::function<Goal(const Node&)>> readers;
  return readers;
}

}  // namespace

bool detail::RegisterGoal(const char* name, std::function<Goal(const Node&)> read) {
  return Readers().emplace(name, std::move(read)).second;
}

Goal ReadGoal(const Node& entry) {
  const auto reader = Readers().find(entry.key);
  if (reader == Readers().end()) entry.Reject("unknown goal '" + entry.key + "'");
  return reader->second(entry);
}

}  // namespace sirrel

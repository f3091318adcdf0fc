#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace sirrel {

/// A mistake in the game's own code or content. Throwing one ends the running hook, handler or routine; the game
/// goes on, and a test or play-test fails.
class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Logs a fault and keeps it for `TakeFaults`, even while the log is off, as it is once the game has started: tests and
/// play-tests still see every fault.
void ReportFault(const std::string& message);
/// The distinct faults reported since the last call.
std::vector<std::string> TakeFaults();

}  // namespace sirrel

/*
 * Collects distinct fault messages from any thread under one mutex until TakeFaults empties the
 * list.
 */
#include "engine/core/fault.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "engine/core/log.h"

namespace sirrel {
namespace {

constexpr size_t kMostKept = 200;

std::mutex mutex;
std::vector<std::string> faults;

}  // namespace

void ReportFault(const std::string& message) {
  const std::lock_guard lock(mutex);
  // A repeated message, or any beyond the limit, is neither kept nor logged until the list is
  // taken.
  if (faults.size() >= kMostKept || std::ranges::count(faults, message) > 0) return;
  faults.push_back(message);
  LogError(message);
}

std::vector<std::string> TakeFaults() {
  const std::lock_guard lock(mutex);
  return std::exchange(faults, {});
}

}  // namespace sirrel

#pragma once

#include <optional>
#include <string_view>

#include "engine/core/settings.h"

namespace sirrel {

/// The two analytics channels. Each event becomes a line of analytics.jsonl in the data folder, which keeps only the
/// newest ones. Nothing leaves the machine unless settings.json has "analytics": {"endpoint": URL}; each line is then
/// also posted there, in the background. No call waits for the network or reports a failure.
class Analytics {
 public:
  enum class Progress { START, COMPLETE };

  static constexpr size_t kMaxFileBytes = 256 << 10;

  /// Reads the settings, once in a run. The first event does so if nobody has.
  static void Initialise();

  // The service's channel.
  static void Progression(Progress status, std::string_view name, std::optional<int> score = {});
  static void Design(std::string_view identifier);

  // The second channel.
  static void Custom(std::string_view name, const Named<int>& parameters = {});
  static void Tracked(std::string_view kind, std::string_view name, const Named<int>& parameters);
};

}  // namespace sirrel

/*
 * Formats each event as one line of JSON, appends it to a size-limited file, and hands the same
 * text to a background poster if an endpoint is configured. The public calls differ only in
 * channel, type and details, and meet in `Send`.
 */
#include "engine/services/analytics.h"

#include <ctime>

#include "engine/core/run_state.h"
#include "engine/services/background_poster.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/deployment_settings.h"
#include "engine/storage/files.h"

namespace sirrel {
namespace {

struct State {
  bool initialised = false;
  std::optional<BackgroundPoster> poster;
};

RunState<State> state;

/// Cuts the file down to the whole lines of its newer half.
bool DropOlderEvents(const std::string& path) {
  constexpr size_t kKept = Analytics::kMaxFileBytes / 2;
  const std::string lines = ReadFile(path, Analytics::kMaxFileBytes).bytes;
  // In a file of 262144 bytes the search starts at 131072, and everything up to the next line end
  // goes, so no half line remains. `min` keeps the subtraction from wrapping when the file is
  // smaller than `kKept`.
  const size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), kKept));
  return WriteFileAtomically(path, cut == std::string::npos ? "" : lines.substr(cut + 1));
}

// Starts with a comma, so it can follow an earlier member. `json` goes in as it is and must
// already be encoded.
std::string Member(std::string_view key, const std::string& json) { return "," + JsonQuoted(key) + ":" + json; }

std::string Parameters(const Named<int>& parameters) {
  std::string members;
  for (const auto& [key, value] : parameters) members += Member(key, std::to_string(value));
  // The members a=1 and b=2 arrive with a comma in front of each; `erase` removes the first. With
  // no parameters it removes nothing, and the object is empty.
  return Member("parameters", "{" + members.erase(0, 1) + "}");
}

void Send(std::string_view channel, std::string_view type, std::string_view name, const std::string& details) {
  const std::string event = "{\"time\":" + std::to_string(std::time(nullptr)) + Member("channel", JsonQuoted(channel)) +
                            Member("type", JsonQuoted(type)) + Member("name", JsonQuoted(name)) + details + "}";
  const std::string path = DataPath("analytics.jsonl");
  // Strictly less, which leaves room for the line end that is added below.
  const bool fits = FileSize(path) + event.size() < Analytics::kMaxFileBytes;
  // If the old lines cannot be dropped, the event is missing from the file but is still posted.
  if (fits || DropOlderEvents(path)) static_cast<void>(AppendToFile(path, event + "\n"));

  Analytics::Initialise();
  if (state->poster) state->poster->Post(event);
}

}  // namespace

void Analytics::Initialise() {
  // Marked before reading, so the settings are read once even when they name no endpoint.
  if (std::exchange(state->initialised, true)) return;
  const std::string endpoint = DeploymentSettings::Read().values["analytics"]["endpoint"].Text();
  if (!endpoint.empty()) state->poster.emplace(endpoint);
}

void Analytics::Progression(Progress status, std::string_view name, std::optional<int> score) {
  Send("service", "progression", name,
       Member("status", JsonQuoted(status == Progress::START ? "start" : "complete")) +
           (score ? Member("score", std::to_string(*score)) : ""));
}

void Analytics::Design(std::string_view identifier) { Send("service", "design", identifier, ""); }

void Analytics::Custom(std::string_view name, const Named<int>& parameters) {
  Send("events", "custom", name, Parameters(parameters));
}

void Analytics::Tracked(std::string_view kind, std::string_view name, const Named<int>& parameters) {
  Send("events", kind, name, Parameters(parameters));
}

}  // namespace sirrel

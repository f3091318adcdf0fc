/*
 * Keeps named integers in a map that Loaded fills from the file at first use. Changes touch the
 * map and mark it as changed; Flush then writes the whole map out, replacing the file.
 */
#include "engine/storage/preferences.h"

#include <map>

#include "engine/core/run_state.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"

namespace sirrel {
namespace {

constexpr std::string_view kFileName = "preferences.json";
constexpr size_t kMaxBytes = 256 << 10;

using Values = std::map<std::string, int, std::less<>>;

struct State {
  std::optional<Values> values;
  bool changed = false;
  bool lastFlushFailed = false;
};

RunState<State> state;

std::optional<Values> Decode(std::string_view text) {
  const Json json = Json::Parse(text);
  if (!json.IsObject()) return std::nullopt;
  Values values;
  for (const std::string& key : json.Keys()) {
    const std::optional<int> value = json[key].ExactInt();
    // One value that is not an exact integer rejects the whole file.
    if (!value) return std::nullopt;
    values[key] = *value;
  }
  return values;
}

std::string Encode(const Values& values) {
  std::string members;
  for (const auto& [key, value] : values) {
    members += (members.empty() ? "\n  " : ",\n  ") + JsonQuoted(key) + ": " + std::to_string(value);
  }
  return "{" + members + "\n}\n";
}

Values& Loaded() {
  if (state->values) return *state->values;
  const FileContents file = ReadFile(DataPath(kFileName), kMaxBytes);
  const std::optional<Values> values = Decode(file.bytes);
  // Done before a later flush could replace the damaged file. A missing file simply means no
  // values yet.
  if (!values && file.status != FileContents::MISSING) SetAsideAsDamaged(DataPath(kFileName));
  return state->values.emplace(values.value_or(Values{}));
}

}  // namespace

int Preferences::Get(std::string_view key, int fallback) {
  const auto entry = Loaded().find(key);
  return entry == Loaded().end() ? fallback : entry->second;
}

bool Preferences::Has(std::string_view key) { return Loaded().contains(key); }

void Preferences::Set(std::string_view key, int value) {
  // Has is needed because Get gives 0 for a missing key, and setting a new key to 0 must still
  // store it.
  if (Has(key) && Get(key) == value) return;
  Loaded()[std::string(key)] = value;
  state->changed = true;
}

void Preferences::Delete(std::string_view key) { state->changed |= Loaded().erase(std::string(key)) > 0; }

void Preferences::DeleteAll() {
  state->changed |= !Loaded().empty();
  Loaded().clear();
}

bool Preferences::Flush() {
  // After a failure an explicit Flush tries again even without a change, whereas FlushIfChanged
  // looks at `changed` alone and so does not retry in each tick.
  if (!std::exchange(state->changed, false) && !state->lastFlushFailed) return true;
  const bool written = WriteFileAtomically(DataPath(kFileName), Encode(Loaded()));
  state->lastFlushFailed = !written;
  if (!written) FlushFailed.Raise();
  return written;
}

void Preferences::FlushIfChanged() {
  if (state->changed) Flush();
}

}  // namespace sirrel

#pragma once

#include <string_view>

#include "engine/core/event.h"

namespace sirrel {

/// Integers by name that last from run to run, in preferences.json in the data folder. The file is read at first use,
/// and written at the end of each tick that changed something.
class Preferences {
 public:
  /// The file could not be written. The values still hold for this run, and the next change tries again.
  static inline Event<> FlushFailed;

  static int Get(std::string_view key, int fallback = 0);
  static bool Has(std::string_view key);
  static void Set(std::string_view key, int value);
  static void Delete(std::string_view key);
  static void DeleteAll();

  /// Writes now whatever is not yet written; whether the file is then up to date.
  static bool Flush();
  /// The tick's phase.
  static void FlushIfChanged();
};

}  // namespace sirrel

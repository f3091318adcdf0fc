#pragma once

#include <string_view>

namespace sirrel {

/// A line for developers, on the standard error stream while the log is on.
void Log(std::string_view line);
/// Something outside the game went wrong, such as a full disk, and the game carries on.
void LogError(std::string_view line);
void SetLogEnabled(bool enabled);

}  // namespace sirrel

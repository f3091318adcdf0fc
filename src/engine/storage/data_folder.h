#pragma once

#include <string>
#include <string_view>

namespace sirrel {

/// Chooses the existing folder that holds the player's files. Call it before the run begins.
void SetDataFolder(std::string folder);

/// The path of a file in the data folder; `name` may begin with a slash. Until a folder is chosen, the path is one
/// that can be neither read nor written.
std::string DataPath(std::string_view name);

}  // namespace sirrel

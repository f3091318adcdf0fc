#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sirrel {

/// The full path of a baked file. The content is found from the executable's place, never from the working folder.
std::string ContentPath(std::string_view relative);
bool ContentExists(std::string_view relative);
/// The whole file, or nothing if it cannot be read.
std::optional<std::string> ReadContent(std::string_view relative);
/// Every file below `folder`, relative to it, without its extension, in order.
std::vector<std::string> ListContent(std::string_view folder);

}  // namespace sirrel

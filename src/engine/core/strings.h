#pragma once

#include <string_view>
#include <vector>

namespace sirrel {

constexpr bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

/// The stretches of `text` between any of the `separators`, leaving out empty ones.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);

}  // namespace sirrel

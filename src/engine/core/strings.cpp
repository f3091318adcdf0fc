/*
 * Cuts text at any of a set of characters into views, which stay valid only as long as the text
 * does.
 */
#include "engine/core/strings.h"

#include <algorithm>

namespace sirrel {

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> parts;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find_first_of(separators, start), text.size());
    // Neighbouring separators, such as a comma and a space, enclose an empty stretch, which is
    // left out.
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

}  // namespace sirrel

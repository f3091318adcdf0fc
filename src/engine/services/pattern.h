#pragma once

#include <memory>
#include <string_view>

namespace sirrel {

/// A Perl-style regular expression over UTF-8 text, look-behind included. \w and its like cover every script.
class Pattern {
 public:
  enum Case { MATCH_CASE, IGNORE_CASE };

  /// Throws std::invalid_argument if the expression is malformed.
  explicit Pattern(std::string_view expression, Case letterCase = MATCH_CASE);

  /// Whether the whole of `text` matches. Invalid UTF-8 does not, nor text that would take unreasonably long.
  bool Matches(std::string_view text) const;

 private:
  std::shared_ptr<void> code;
};

}  // namespace sirrel

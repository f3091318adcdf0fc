/*
 * Compiles an expression once, in the constructor, and tests whole texts against the result.
 * Copies of a Pattern share the compiled code, while each call of Matches makes and frees its own
 * match data and limits.
 */
#include "engine/services/pattern.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <stdexcept>
#include <string>

namespace sirrel {
namespace {

constexpr uint32_t kMaxMatchSteps = 1'000'000;

PCRE2_SPTR Bytes(std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data()); }

}  // namespace

Pattern::Pattern(std::string_view expression, Case letterCase) {
  const uint32_t options =
      PCRE2_UTF | PCRE2_UCP | PCRE2_ANCHORED | PCRE2_ENDANCHORED | (letterCase == IGNORE_CASE ? PCRE2_CASELESS : 0);
  int error = 0;
  PCRE2_SIZE offset = 0;
  // The holder is a pointer to void, so it has to be given PCRE2's own function for freeing.
  code.reset(pcre2_compile(Bytes(expression), expression.size(), options, &error, &offset, nullptr), pcre2_code_free);
  if (!code) {
    throw std::invalid_argument("Malformed pattern at byte " + std::to_string(offset) + ": " + std::string(expression));
  }
}

bool Pattern::Matches(std::string_view text) const {
  pcre2_match_data* match = pcre2_match_data_create(1, nullptr);
  pcre2_match_context* limits = pcre2_match_context_create(nullptr);
  pcre2_set_match_limit(limits, kMaxMatchSteps);
  const int result = pcre2_match(static_cast<pcre2_code*>(code.get()), Bytes(text), text.size(), 0, 0, match, limits);
  pcre2_match_context_free(limits);
  pcre2_match_data_free(match);
  // An expression with groups gives 0 on success, as the match data has room for one pair of
  // offsets. No match, invalid UTF-8 and a spent limit are negative.
  return result >= 0;
}

}  // namespace sirrel

/*
 * Keeps one list of resettable statics and runs the resets of a single span.
 */
#include "engine/core/run_state.h"

#include <vector>

namespace sirrel {
namespace {

struct Entry {
  Span span;
  void* state;
  void (*reset)(void*);
};

// Built on first use, because statics in other files register in no fixed order.
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

}  // namespace

void detail::RegisterState(Span span, void* state, void (*reset)(void*)) { Entries().push_back({span, state, reset}); }

void ResetState(Span span) {
  // Walks a copy, since a reset may itself register more state.
  for (const Entry& entry : std::vector(Entries())) {
    if (entry.span == span) entry.reset(entry.state);
  }
}

}  // namespace sirrel

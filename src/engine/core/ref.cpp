#include "engine/core/ref.h"

#include <deque>
#include <string_view>

#include "engine/core/fault.h"

namespace sirrel {

Tracked::Tracked() {
  // Slots are never freed, since any old reference may still look at its own.
  static auto& slots = *new std::deque<Lifetime::Slot>;
  life.slot = freeSlots != nullptr ? freeSlots : &slots.emplace_back();
  life.generation = life.slot->generation;
  freeSlots = life.slot->nextFree;
}

Tracked::~Tracked() {
  ++life.slot->generation;
  life.slot->nextFree = freeSlots;
  freeSlots = life.slot;
}

void detail::ThrowEmptyRef(const char* signature) {
  const std::string_view text = signature;
  const size_t start = text.find_last_of(": ") + 1;
  throw Fault("used an empty reference to " + std::string(text.substr(start, text.size() - 1 - start)));
}

}  // namespace sirrel

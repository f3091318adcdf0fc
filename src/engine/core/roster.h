#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace sirrel {

/// A member's note of whether it is on a `Roster`.
struct RosterPlace {
  bool listed = false;
};

/// The running components of one class, in the order in which they joined. They leave by themselves.
template <class T>
class Roster {
 public:
  void Join(T& member, RosterPlace& place) {
    if (!place.listed) entries.push_back({member, &place});
    place.listed = true;
  }

  /// `visit` may start and stop members; those that join meanwhile are visited too.
  template <class Visit>
  void ForEach(Visit visit) {
    std::erase_if(entries, [](const Entry& entry) {
      return !entry.member || !(entry.place->listed = entry.member->IsRunning());
    });
    for (size_t i = 0; i < entries.size(); ++i) {
      const Ref<T> member = entries[i].member;
      if (member && member->IsRunning()) member->Guarded([&] { visit(*member); });
    }
  }

 private:
  struct Entry {
    Ref<T> member;
    RosterPlace* place;
  };

  std::vector<Entry> entries;
};

}  // namespace sirrel

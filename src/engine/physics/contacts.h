#pragma once

#include <functional>
#include <vector>

#include "engine/physics/collider.h"

namespace sirrel {

/// Two colliders that touch; `first` was enabled first.
struct Contact {
  Contact(const Presence& a, const Presence& b, bool trigger);

  Ref<Collider> first;
  Ref<Collider> second;
  int firstSerial;
  int secondSerial;
  bool trigger;
};

/// Which colliders may meet and which do, and the reports of it to behaviours.
class Contacts {
 public:
  void Ignore(Collider& a, Collider& b, bool ignore);
  /// Whether neither their layers nor `Ignore` keep them apart.
  bool MayMeet(const Collider& a, const Collider& b) const;

  /// Those of the last report.
  const std::vector<Contact>& Standing() const { return standing; }
  /// Takes these as all there are now, and reports first those that have ended, then the others.
  void Report(std::vector<Contact> now);
  /// Reports the end of a collider's contacts while there still is a collider to name.
  void Forget(Collider& collider);

 private:
  std::vector<Contact> standing;
  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> ignored;
};

}  // namespace sirrel

#pragma once

#include <string>

#include "engine/scene/component.h"

namespace sirrel {

/// An analytics event of the second channel that is written out in a scene, for a behaviour to fire.
class EventTracker : public Component {
 public:
  std::string kind = "custom";
  /// The active scene's name if left empty.
  std::string payloadName;
  Named<int> parameters;
  SETTINGS(kind, payloadName, parameters)

  void Fire() const;
};

}  // namespace sirrel

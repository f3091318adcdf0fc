#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace sirrel {

/// Points laid out in a scene under a name, for `Tweener::MoveAlong`.
class TweenPath : public Component {
 public:
  std::string pathName;
  /// In its object's space.
  std::vector<Vec3> points;
  SETTINGS(pathName, points)

  std::vector<Vec3> WorldPoints() const;
  /// The world points of the scene's path of that name. Throws a `Fault` if there is none.
  static std::vector<Vec3> Find(std::string_view name);
};

}  // namespace sirrel

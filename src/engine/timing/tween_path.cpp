/*
 * Gives a path's points in world space, worked out anew at each call, so they follow the path's
 * object if it moves between calls; where two paths share a name, the first one found is taken.
 */
#include "engine/timing/tween_path.h"

#include "engine/scene/stage.h"

namespace sirrel {

REGISTER(TweenPath)

std::vector<Vec3> TweenPath::WorldPoints() const {
  std::vector<Vec3> world = points;
  for (Vec3& point : world) point = object->ToWorld(point);
  return world;
}

std::vector<Vec3> TweenPath::Find(std::string_view name) {
  for (const Ref<TweenPath>& path : FindComponents<TweenPath>(Search::ALL)) {
    if (path->pathName == name) return path->WorldPoints();
  }
  throw Fault("there is no path '" + std::string(name) + "'");
}

}  // namespace sirrel

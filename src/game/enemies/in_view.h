#pragma once

#include "engine/graphics/camera.h"

namespace sirrel {

/// Whether `point` lies in the main camera's view, grown by `margin`. Without a camera everything does.
inline bool InView(Vec3 point, float margin = 0) {
  const Ref<Camera> camera = Camera::Main();
  return !camera || camera->View().Grown(margin).Contains(point.XY());
}

}  // namespace sirrel

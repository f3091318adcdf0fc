#pragma once

#include <string>

#include "engine/graphics/camera.h"

namespace sirrel {

/// Saves the world as a camera sees it, without the screen's canvas. The camera need not be enabled.
class CameraCapture : public Component {
 public:
  Ref<Camera> camera;
  int width = 1600;
  int height = 1200;
  SETTINGS(camera, width, height)

  /// Writes a PNG file, with or without a window. False, with the reason logged, if it could not.
  [[nodiscard]] bool Save(const std::string& path) const;
};

}  // namespace sirrel

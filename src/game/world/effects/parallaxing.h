#pragma once

#include <optional>
#include <vector>

#include "engine/scene/behaviour.h"

namespace sirrel {

/// Slides each of its children along x as the camera moves: with it the further back the child's z, against it if
/// the z is negative. A child moves only while its origin is in view, and none does in a cutscene.
class Parallaxing : public Behaviour {
 public:
  /// At 1, a child at z = 60 keeps pace with the camera.
  float smoothing = 1;
  /// Its children also move while they are some way outside the view.
  bool isFrontPlane = false;
  bool shouldParallax = true;
  SETTINGS(smoothing, isFrontPlane, shouldParallax)

  void DisableParalaxing() { shouldParallax = false; }
  void EnableParalaxing() { shouldParallax = true; }

 private:
  struct Background {
    Ref<Object> piece;
    float parallaxScale = 0;
  };

  void Enabled() override;
  void Started() override;
  void FrameStep() override;

  std::vector<Background> backgrounds;
  std::optional<Vec3> previousCamPos;
};

}  // namespace sirrel

#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// Shakes its object, the camera, for whoever asks. In a scene without one, asking does nothing.
class Camera_Earthquake : public Behaviour {
 public:
  /// Up to `amount` on each axis. With a `duration` of `kInfinity` it goes on until it is stopped.
  static void InitiateEarthquake(Vec3 amount, float duration);
  static void StopEarthquake();

 private:
  /// Not as it wakes, so that a cutscene's own camera can take over and hand back.
  void Enabled() override { thisObject = Ref(this); }

  static inline SceneState<Ref<Camera_Earthquake>> thisObject;
};

/// Gives its object the endless drift of a hand-held camera.
class Camera_Shaky : public Behaviour {
 private:
  void Enabled() override { Drift(); }
  void Drift();
};

}  // namespace sirrel

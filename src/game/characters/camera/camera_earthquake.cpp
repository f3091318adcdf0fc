/*
 * Shakes the camera whose `Camera_Earthquake` was enabled last, through a tween that is stopped by
 * its name, and keeps a `Camera_Shaky` wandering by chaining one short random step to the next.
 */
#include "game/characters/camera/camera_earthquake.h"

#include "engine/core/random.h"

namespace sirrel {

REGISTER(Camera_Earthquake)
REGISTER(Camera_Shaky)

void Camera_Earthquake::InitiateEarthquake(Vec3 amount, float duration) {
  if (!*thisObject) return;
  thisObject->Tween().Shake(amount, {.seconds = duration, .ease = Ease::IN_OUT_QUAD, .name = "earthquake"});
}

void Camera_Earthquake::StopEarthquake() {
  if (*thisObject) thisObject->Tween().Stop("earthquake");
}

void Camera_Shaky::Drift() {
  const Vec3 step{Chance().Between(-0.1f, 0.1f), Chance().Between(-0.1f, 0.1f), 0};
  Tween().MoveBy(step, {.seconds = 0.7f, .ease = Ease::LINEAR, .done = [this] { Drift(); }});
}

}  // namespace sirrel

/*
 * When the character enters a zone, tweens the camera's size and the follower's offsets to the
 * zone's values, then either sets the follower's axes or stops it and glides to a fixed place.
 * Size and offsets are tweened on the zone's own object, the glide on the camera's. Zones share
 * `lastEntered`, through which a new one ends the tweens of the one before.
 */
#include "game/characters/camera/camera_zone.h"

#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/scene/stage.h"
#include "game/characters/camera/camera_follow.h"
#include "game/world/contact.h"

namespace sirrel {

REGISTER(Camera_ChangeValues)

void Camera_ChangeValues::Enabled() { camFollow = FindComponent<Camera_Follow>(Search::ALL); }

void Camera_ChangeValues::TriggerEntered(Collider& other) {
  if (!IsCharacter(other) || !camFollow) return;
  // Else two zones would write the same size and offsets at once. Entered again, a zone stops its
  // own tweens too and starts from the values reached so far.
  if (*lastEntered) Tween(*lastEntered).Stop();
  lastEntered = object;
  Zoom();
  ChangeOffset(&Camera_Follow::yOffset, yOffset, "changeYoffset");
  ChangeOffset(&Camera_Follow::xOffset, xOffset, "changeXoffset");
  ChangeFollowMode();
}

void Camera_ChangeValues::Zoom() {
  const Ref<Camera> camera = camFollow->Get<Camera>();
  if (camera->size == ortographicSize) return;
  Tween().Value(camera->size, ortographicSize, [camera](float size) { camera->size = size; },
                {.seconds = zoomTime, .ease = Ease::IN_OUT_QUAD, .name = "ortographic"});
}

void Camera_ChangeValues::ChangeOffset(float Camera_Follow::*offset, float to, std::string name) {
  const float from = (*camFollow).*offset;
  if (from == to) return;
  Tween().Value(from, to, [this, offset](float value) { (*camFollow).*offset = value; },
                {.seconds = offsetChangeTime, .ease = Ease::OUT_QUAD, .name = std::move(name)});
}

void Camera_ChangeValues::ChangeFollowMode() {
  const Tweener camera = Tween(camFollow->object);
  if (followPlayer) {
    // Stopping the last zone's tweens does not end this glide, which would pull against the
    // follower.
    camera.Stop("stickingToPosition");
    camFollow->follow = true;
    camFollow->followX = followX;
    camFollow->followY = followY;
  } else {
    camFollow->StopFollowing();
    const Vec2 place = stickTo ? stickTo->Position().XY() : stickPosition;
    camera.MoveTo(Axes{.x = place.x, .y = place.y},
                  {.seconds = stickTransitionTime, .ease = Ease::IN_OUT_QUAD, .name = "stickingToPosition"});
  }
}

}  // namespace sirrel

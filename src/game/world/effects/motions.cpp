/*
 * Starts tweens from an object's settings at each enabling: an endless drift, or a move and a
 * scaling that share one set of options.
 */
#include "game/world/effects/motions.h"

namespace sirrel {

REGISTER(WorldObject_Float)
REGISTER(WorldObject_KeepInitialRotation)
REGISTER(WorldObject_StartTween)

void WorldObject_Float::Enabled() {
  Tween().MoveBy(amount, {.seconds = time, .ease = Ease::IN_OUT_QUAD, .loop = Loop::PING_PONG});
}

void WorldObject_StartTween::Enabled() {
  const TweenOptions options{
      .seconds = time, .delay = delay, .ease = easeType, .loop = loopType, .realTime = ignoreTimeScale};
  if (moveTo) {
    Tween().MoveTo(position, options);
  } else if (moveBy) {
    Tween().MoveBy(position, options);
  }
  if (scaleTo) {
    Tween().ScaleTo(scale, options);
  } else if (scaleBy) {
    // Based on the present scale: 2 with a factor of 1.5 ends at 3, and another enabling then
    // leads to 4.5.
    Tween().ScaleTo(object->LocalScale() * scale, options);
  }
}

}  // namespace sirrel

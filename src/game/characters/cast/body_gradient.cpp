/*
 * After the frame's movement, gives the mask the shape and place of the animated body, or those of
 * the drawn arrow while the body's sprite is hidden; rotation and scale come from the body either
 * way.
 */
#include "game/characters/cast/body_gradient.h"

#include "engine/graphics/sprite_mask.h"

namespace sirrel {

REGISTER(PlayableCharacter_BodyGradient)

void PlayableCharacter_BodyGradient::Enabled() { sMask = Get<SpriteMask>(); }

void PlayableCharacter_BodyGradient::LateStep() {
  const Object& body = *animationSR->object;
  if (animationSR->Shown()) {
    sMask->ShowShapeOf(animationSR);
    object->SetLocalPosition(body.LocalPosition());
  } else {
    sMask->Show(arrowDrawnSprite);
    object->SetPosition(arrowDrawnTransform->Position());
  }
  // Both branches also set z, so it is put right after them.
  object->SetLocalPosition(object->LocalPosition().WithZ(z));
  object->SetLocalRotation(body.LocalRotation());
  object->SetLocalScale(body.LocalScale());
}

}  // namespace sirrel

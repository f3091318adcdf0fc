#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/behaviour.h"

namespace sirrel {

class SpriteMask;

/// Keeps its object's mask in the shape of the animated body, so that a wash of light shows on the body alone.
class PlayableCharacter_BodyGradient : public Behaviour {
 public:
  Ref<Sprite> animationSR;
  /// The shape and its place while `animationSR` shows nothing.
  Picture arrowDrawnSprite;
  Ref<Object> arrowDrawnTransform;
  float z = -5;
  SETTINGS(animationSR, arrowDrawnSprite, arrowDrawnTransform, z)

 private:
  void Enabled() override;
  void LateStep() override;

  Ref<SpriteMask> sMask;
};

}  // namespace sirrel

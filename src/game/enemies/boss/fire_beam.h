#pragma once

#include "engine/graphics/color_grade.h"
#include "engine/scene/behaviour.h"

namespace sirrel {

/// The serpent's breath: deadly particles, a trembling camera, and a red cast over the whole picture.
class Serpent_FireBeam : public Behaviour {
 public:
  Ref<ColorGrade> pp;
  SETTINGS(pp)

  void Fire();
  void StopFire();

 private:
  void Enabled() override;
  void BlendTint(float from, float to, float seconds);
  void ChangeColorCorrection(float value) { pp->weight = value; }
};

/// Makes the colliding particles on its object deadly to the character.
class FireBeam_Collision : public Behaviour {
  void ParticleHit(Object& other) override;
};

}  // namespace sirrel

#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/behaviour.h"

namespace sirrel {

class Body;
class SoundSource;

/// Something that flies straight and hurts on contact. It goes when the sprite on its own object leaves the view.
class Projectile : public Behaviour {
 public:
  SoundClip hitBlob;
  SoundClip hitMartyr;
  SoundClip hitBat;
  float speed = 0;
  /// Leaves its turning to a subclass. Otherwise its -y axis points along the flight, so draw it pointing down.
  bool shouldRotate = false;
  /// Leaves its motion to its body.
  bool controlledByRB = false;
  SETTINGS(hitBlob, hitMartyr, hitBat, speed, shouldRotate, controlledByRB, movementVector)

  // Set by whoever fires it.
  Ref<Object> whoFiredMe;
  Ref<Object> target;
  float damage = 0;
  /// The velocity that each physics step gives it until it falls or hits.
  Vec2 movementVector;

  Event<> ProjectileShot;

  /// Along a unit vector.
  void Fire(Vec2 movementVec);
  /// At `target`, with its x axis turned that way; without one, along `movementVector`.
  void Fire();
  void FireControllerByRB(Vec2 initialPush);
  void PlayProjectileHitEffect(std::string_view tag);
  virtual void DestroyMe() { object->Destroy(); }

  /// The rotation that points a projectile along `direction`.
  static Rotation Along(Vec2 direction) { return Rotation::AboutZ(Heading(direction) - 270); }

 protected:
  virtual void EnableStep();
  virtual void DisableStep() {}
  void PhysicsStep() override;
  virtual void OnProjectileShot() { ProjectileShot.Raise(); }

  Ref<SoundSource> audioSource;
  /// Let go of at a hit, after which nothing drives it.
  Ref<Body> rb;
  bool wasVisible = false;
  bool shouldFall = false;

 private:
  void Enabled() final { EnableStep(); }
  void Disabled() final { DisableStep(); }
  void BecameVisible() final { wasVisible = true; }
  void BecameInvisible() final { DestroyMe(); }
  void SetUpRotation();
  void Launch();
};

}  // namespace sirrel

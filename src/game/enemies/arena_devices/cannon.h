#pragma once

#include "engine/particles/particles.h"
#include "engine/scene/template.h"
#include "game/world/lever/lever_action.h"
#include "game/world/lever/rotate.h"

namespace sirrel {

/// The sea cliff's cannon, drawn pointing down. It rests for ten seconds, takes aim, and waits for its lever.
class BossFight_Canon : public Lever_Action {
 public:
  Ref<Object> serpent;
  Template fireball;
  Ref<Object> creationTrans;
  /// What it points at when loaded, and at rest.
  Ref<Object> activePos;
  Ref<Object> inactivePos;
  Ref<Particles> activeParticles;
  Ref<Particles> explosionParticles;
  std::vector<Ref<WorldObject_Rotate>> wheels;
  SETTINGS(serpent, fireball, creationTrans, activePos, inactivePos, activeParticles, explosionParticles, wheels)

  bool readyToFire = false;
  /// As it begins to swing, either way.
  Event<> CanonActivated;
  Event<> CanonDeactivated;

  void LeverAction() override;
  /// The angle at which it points at `target`.
  float CalculateZRotation(const Object& target) const;

 private:
  void Enabled() override;
  void MoveToInactivePosition();
  void MoveToActivePosition();
  void ActivateCanon();
  void Fire();
  void ResetShootScale();
  void SwingTo(const Object& target, int wheelDirection, std::function<void()> done);
};

/// Carries the cannon's lever: it rises somewhere in the arena while the cannon is loaded, and sinks after the shot.
class BossFight_LeverPlatform : public Behaviour {
 public:
  Ref<BossFight_Canon> canon;
  /// Between which it rises, and its heights when sunk and raised.
  Ref<Object> minX;
  Ref<Object> maxX;
  Ref<Object> minY;
  Ref<Object> maxY;
  /// The fourth time, it goes between these instead.
  Ref<Object> finalPosLow;
  Ref<Object> finalPosHigh;
  std::vector<Ref<WorldObject_Rotate>> wheels;
  SETTINGS(canon, minX, maxX, minY, maxY, finalPosLow, finalPosHigh, wheels)

 private:
  void Enabled() override;
  void ActivatePlatform();
  void DeactivatePlatform();
  void TravelTo(Vec2 place, int wheelDirection);

  /// How often it has sunk, counting the start of the fight.
  int activationIndex = 0;
};

}  // namespace sirrel

#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// The ring of music round Tamino, which turns shots back and hurts what touches it. It is there only in the last two
/// levels, once he has been given it.
class Tamino_Shield : public Behaviour {
 public:
  /// Active while the shield is up.
  Ref<Object> shieldParticleSystem;
  /// False from the raising until the end of the cool-down.
  bool canActivate = true;
  SETTINGS(shieldParticleSystem, canActivate)

  static constexpr float shieldDuration = 6;

  static inline Event<> ShieldActivated;
  static inline Event<> ShieldDeactivated;
  /// With the cool-down's seconds.
  static inline Event<int> ShieldDelayStarted;

  void ActivateShield();
  void DeactivateShield();
  bool IsActive() const { return activated; }

  void TriggerEntered(Collider& other) override;

 private:
  void Enabled() override;
  void SetRaised(bool raised);
  Routine _ShieldDelay();
  void Repel(Collider& enemy);

  bool activated = false;
};

}  // namespace sirrel

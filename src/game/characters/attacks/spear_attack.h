#pragma once

#include "engine/particles/particles.h"
#include "game/characters/animation/spear_drawn.h"
#include "game/characters/attacks/attack.h"

namespace sirrel {

class Projectile_PlayableCharacter_Ladies;

/// The ladies' spear: conjured, held on its target, and thrown. An amplifier arms the next one against the serpent.
class PlayableCharacter_Attack_Ladies : public PlayableCharacter_Attack {
 public:
  Ref<Animation_Spear_Drawn> hand;
  /// Their figure, which tells the way they face.
  Ref<Object> animationSprite;
  /// The spear appears when these stop emitting.
  Ref<Particles> spearCreationParticles;
  Ref<Particles> explodeParticles;
  /// Where a collected amplifier rides.
  Ref<Object> amplifierParent;
  SETTINGS(hand, animationSprite, spearCreationParticles, explodeParticles, amplifierParent)

  Ref<Particles> collectedAmplifierParticles;

  /// A spear is leaving the hand.
  static inline Event<> AttackInitiated;
  /// A spear has been made in serpent mode.
  Event<> SerpentAttackFired;

  void ShouldActivateSerpentMode() { shouldActivateSerpentMode = true; }

 private:
  void EnableStep() override;
  void DisableStep() override;
  void FrameStep() override;
  Routine _Attack() override;
  void Arm(Projectile_PlayableCharacter_Ladies& spear);
  void RotateProjectile(Object& spear) const;
  void Recoil();
  /// For a throw cut short by hiding: its routine is gone, and the spear would stay in their hand for good.
  void DropSpear();

  /// The spear in their hand.
  Ref<Object> heldSpear;
  bool shouldActivateSerpentMode = false;
  bool shouldFire = false;
};

}  // namespace sirrel

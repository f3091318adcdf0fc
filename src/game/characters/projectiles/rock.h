#pragma once

#include "engine/scene/template.h"
#include "game/characters/projectiles/character_projectile.h"

namespace sirrel {

/// Papageno's rock. It bursts where it strikes, and does the serpent no harm.
class Projectile_PlayableCharacter_Papageno : public Projectile_PlayableCharacter {
 public:
  Template rockPiece;
  SETTINGS(rockPiece)

  /// It has bounced off the serpent.
  Event<> FailedHit;

 private:
  void TriggerEntered(Collider& col) override;
  void OnProjectileHit() override;
  void RockExplosion();
};

}  // namespace sirrel

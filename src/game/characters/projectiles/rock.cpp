#include "game/characters/projectiles/rock.h"

#include "engine/graphics/sprite.h"
#include "engine/physics/physics.h"
#include "game/world/rock_pieces.h"

namespace sirrel {

REGISTER(Projectile_PlayableCharacter_Papageno)

void Projectile_PlayableCharacter_Papageno::TriggerEntered(Collider& col) {
  if (!col.HasTag("Serpent")) return Projectile_PlayableCharacter::TriggerEntered(col);
  if (GlanceOff(col)) FailedHit.Raise();
}

void Projectile_PlayableCharacter_Papageno::OnProjectileHit() {
  Halt();
  OnHitParticles();
  RockExplosion();
}

void Projectile_PlayableCharacter_Papageno::RockExplosion() {
  ScatterRockPieces(rockPiece, Position(), 0.009f, 0.02f);
  // It has burst, and stays only for its sound.
  if (sr) sr->SetEnabled(false);
  StartRoutine(_WaitToDestroy());
}

}  // namespace sirrel

#include "game/characters/projectiles/rock.h"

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
  // The scatter shared with the spit rock and the teether draws a size before a push; nobody can see the order.
  ScatterRockPieces(rockPiece, Position(), 0.009f, 0.02f);
  StartRoutine(_WaitToDestroy());
}

}  // namespace sirrel

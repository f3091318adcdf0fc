#include "game/characters/projectiles/rock.h"

#include "engine/core/random.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/physics.h"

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
  constexpr int kPieces = 5;
  for (int i = 0; i < kPieces; ++i) {
    const Ref<Object> piece = rockPiece.Spawn({.at = Position(), .rotation = Rotation{}});
    piece->Get<Body>()->AddForce({Chance().Between(-3, 3), Chance().Between(-3, 3)});
    piece->SetLocalScale(Vec3{Chance().Between(0.009f, 0.02f)});
  }
  // It has burst, and stays only for its sound.
  if (sr) sr->SetEnabled(false);
  StartRoutine(_WaitToDestroy());
}

}  // namespace sirrel

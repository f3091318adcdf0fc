#include "game/enemies/projectiles/spit_rock.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/physics.h"
#include "game/enemies/projectiles/hostile_projectile.h"
#include "game/game_state/hud/health_bar.h"
#include "game/world/lever/rotate.h"
#include "game/world/rock_pieces.h"

namespace sirrel {
namespace {

/// How long it may fly without coming into view.
constexpr float kUnseenSeconds = 1.5f;

}  // namespace

REGISTER(Projectile_MartyrSpit)

void Projectile_MartyrSpit::Throw() {
  const Vec2 way = (target->Position() - Position()).XY();
  Get<WorldObject_Rotate>()->StartConstantRotation(way.x > 0 ? -1 : 1);
  object->SetWorldRotation(Projectile::Along(way));
  Get<Body>()->velocity = way.x == 0 ? Vec2{} : way + Vec2{0, Physics::kGravity / 2};
  StartRoutine(After(kUnseenSeconds, [this] {
    if (!wasVisible && Camera::Shown()) DestroyMe();
  }));
}

void Projectile_MartyrSpit::TriggerEntered(Collider& col) {
  // It lingers, unseen, while its dust settles, and would hurt someone who walked into it or burst again.
  if (burst) return;
  const bool hurts = col.HasTag("PlayableCharacter");
  if (hurts) UI_HealthBar::TakeDamage(damage);
  if (hurts || col.HasTag("Shield") || IsSolidGround(*col.object)) RockExplosion();
}

void Projectile_MartyrSpit::RockExplosion() {
  burst = true;
  ScatterRockPieces(rockPiece, Position());
  impactExplosion->object->SetParent(nullptr);
  impactExplosion->object->SetActive(true);
  if (const Ref<Particles> trail = Get<Particles>()) trail->Stop(Reach::ALONE);
  Get<Sprite>()->color = kClear;
  object->Destroy(0.55f);
}

}  // namespace sirrel

/*
 * Runs the shield's cycle of six seconds up and fifteen cooling down, and deals with what touches
 * it meanwhile. ActivateShield raises it and starts the routine that lowers it and later allows
 * the next raising. Static events tell the button, the instrument and the sounds of each change.
 * Touches either turn a shot back, destroy a spat rock, or hurt and push an enemy.
 */
#include "game/characters/shield/shield.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "game/characters/projectiles/character_projectile.h"
#include "game/enemies/enemy.h"
#include "game/enemies/projectiles/spit_rock.h"
#include "game/game_state/game_progress.h"
#include "game/world/hazards/constant_force.h"

namespace sirrel {
namespace {

constexpr int kCoolDownSeconds = 15;
constexpr float kShove = 10;

// Lets the push act until the next frame and then removes it. The enemy may be gone by then, so
// the reference is tested first.
Routine _KillForceAdder(Ref<WorldObject_AddConstantForce> adder) {
  co_await NextFrame();
  if (adder) adder->Remove();
}

}  // namespace

REGISTER(Tamino_Shield)

void Tamino_Shield::Enabled() {
  const std::string scene = Scenes::ActiveName();
  const bool belongsHere = Contains(scene, "Level5") || Contains(scene, "Level6");
  // The button takes an inactive object to mean that he has no shield, and hides itself.
  if (!Data_GameProgress::TaminoShieldEnabled() || !belongsHere) object->SetActive(false);
  DeactivateShield();
}

// Keeps the flag, the particles and the collider in step; with the collider off, a lowered shield
// touches nothing.
void Tamino_Shield::SetRaised(bool raised) {
  activated = raised;
  shieldParticleSystem->SetActive(raised);
  Get<CircleCollider>()->SetEnabled(raised);
}

// Does not look at `canActivate` itself: the caller must, or a second routine would run beside the
// first and lower the shield early.
void Tamino_Shield::ActivateShield() {
  ShieldActivated.Raise();
  canActivate = false;
  SetRaised(true);
  StartRoutine(_ShieldDelay());
}

void Tamino_Shield::DeactivateShield() {
  ShieldDeactivated.Raise();
  SetRaised(false);
}

Routine Tamino_Shield::_ShieldDelay() {
  co_await Seconds(shieldDuration);
  DeactivateShield();
  // Sent once the shield is down, so `canActivate` stays false for 6 + 15 = 21 seconds in all.
  ShieldDelayStarted.Raise(kCoolDownSeconds);
  co_await Seconds(kCoolDownSeconds);
  canActivate = true;
}

void Tamino_Shield::TriggerEntered(Collider& other) {
  // His own arrows start inside it, and would be turned back at him.
  if (other.HasTag("Projectile") && !other.Get<Projectile_PlayableCharacter>()) {
    if (const Ref<Projectile> projectile = other.Get<Projectile>()) {
      projectile->movementVector = -projectile->movementVector;
      // He is faster than a shot that he has turned, and one that is fired from within the ring is aimed only later.
      Physics::IgnoreCollision(other, *object->Parent()->Get<Collider>());
    } else if (const Ref<Projectile_MartyrSpit> rock = other.Get<Projectile_MartyrSpit>()) {
      rock->DestroyMe();
    }
  }
  if (other.object->layer == "Enemy") Repel(other);
}

void Tamino_Shield::Repel(Collider& enemy) {
  if (const Ref<Enemy> creature = enemy.Get<Enemy>()) creature->TakeDamage(1);
  Ref<WorldObject_AddConstantForce> adder = enemy.Get<WorldObject_AddConstantForce>();
  // An adder that is already there is used again, so that pushes do not pile up on one enemy.
  if (!adder) adder = enemy.object->Add<WorldObject_AddConstantForce>();
  Log("Sheld popravi");
  // Pushes a blob away from the centre: one at x 4 with the shield at 3 gets +10, one at 2 gets
  // -10.
  if (Contains(enemy.object->name, "Blob")) adder->force = {enemy.Position().x > Position().x ? kShove : -kShove, 0};
  StartLastingRoutine(_KillForceAdder(adder));
}

}  // namespace sirrel

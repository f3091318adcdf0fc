#include "game/enemies/creature.h"

#include "engine/core/random.h"
#include "game/enemies/creature_animation.h"
#include "game/story/cutscene.h"
#include "game/story/dialog/dialog_presentation.h"

namespace sirrel {

void Creature::Enabled() {
  startPos = Position();
  rb = Get<Body>();
  Listen(GetInChildren<AnimationController_Creature>()->ShouldPlayExplosionParticles, &Creature::SpawnStardust);
  if (Thinks()) StartRoutine(_Think());
}

void Creature::TakeDamage(float dmg) {
  noticedPlayer = true;
  Enemy::TakeDamage(dmg);
}

void Creature::ResetMovement() {
  rb->velocity.x = 0;
  Tween().Stop();
  StoppedMovement.Raise();
}

void Creature::ResetMovement(bool resetNoticedPly) {
  ResetMovement();
  if (resetNoticedPly) noticedPlayer = false;
}

Wait Creature::IdlePause() { return Seconds(Chance().Between(1, 3)); }

void Creature::Face(bool right) {
  const bool facesRight = object->LocalRotation().y == 0;
  if (right != facesRight) object->SetLocalAngles({0, right ? 0.0f : 180.0f, 0});
}

Routine Creature::_Think() {
  while (true) {
    while (Cutscene::cutsceneActive) co_await NextFrame();
    co_await NextFrame();
    // One that went on deciding through its death clip would walk on, or shoot, as it bursts.
    if (IsDead()) co_return;
    if (stunned || attacking) {
      // A stun breaks off an attack at the next decision.
      if (stunned) attacking = false;
      HoldStill();
    } else {
      co_await _Decide();
    }
  }
}

Routine RangedCreature::_Decide() {
  // A hit can give the character away before the creature knows where he is, and it would aim at nothing.
  if (!noticedPlayer || !playerTransform) {
    firstAttack = true;
    if (Tween().IsRunning()) co_return;
    co_await IdlePause();
    // One that died during its pause would set off wandering, and slide along through its death clip.
    if (!IsDead()) Wander();
    co_return;
  }
  co_await (firstAttack ? NextFrame() : Seconds(Chance().Between(2, 5)));
  co_await Dialog_Presentation::Silence();
  firstAttack = false;
  // A stun or a death that came during the wait would otherwise be shrugged off by a shot from under the stars.
  if (!stunned && !IsDead() && playerTransform) Attack();
}

void RangedCreature::HoldStill() {
  if (Tween().IsRunning()) ResetMovement();
}

TweenOptions RangedCreature::WanderOptions() {
  return {.speed = movementSpeed, .name = "randomMovement", .done = [this] { ResetMovement(); }};
}

}  // namespace sirrel

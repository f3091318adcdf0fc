#include "game/enemies/creature.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/enemies/creature_animation.h"
#include "game/enemies/in_view.h"
#include "game/story/cutscene.h"
#include "game/story/dialog/dialog_presentation.h"

namespace sirrel {
namespace {

/// How far beyond the view's edge a creature stays awake.
constexpr float kWakefulMargin = 8;
constexpr float kDozeSeconds = 0.25f;

}  // namespace

void Creature::Enabled() {
  startPos = Position();
  rb = Get<Body>();
  Listen(GetInChildren<AnimationController_Creature>()->ShouldPlayExplosionParticles, &Creature::SpawnStardust);
  if (dozing) SetDozing(false);
  if (Thinks()) StartRoutine(_Think());
}

void Creature::TakeDamage(float dmg) {
  noticedPlayer = true;
  Enemy::TakeDamage(dmg);
}

void Creature::BecomeStunned() {
  attacking = false;
  Enemy::BecomeStunned();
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
    if (IsDead()) co_return;
    if (stunned || attacking) {
      HoldStill();
    } else if (InView(Position(), kWakefulMargin)) {
      co_await _Decide();
    } else {
      co_await _Doze();
    }
  }
}

Routine Creature::_Doze() {
  ResetMovement();
  SetDozing(true);
  while (!InView(Position(), kWakefulMargin) && !IsDead()) co_await Seconds(kDozeSeconds);
  SetDozing(false);
  WokeFromDoze();
}

void Creature::SetDozing(bool value) {
  dozing = value;
  GetInChildren<Animator>()->SetEnabled(!dozing);
  // A trigger costs time for as long as anything overlaps it, be that only the ground.
  for (const Ref<Collider>& collider : object->GetAllInChildren<Collider>()) {
    if (collider->IsTrigger() && !collider->HasTag("Projectile")) collider->SetEnabled(!dozing);
  }
}

Routine RangedCreature::_Decide() {
  if (!noticedPlayer || !playerTransform) {
    firstAttack = true;
    if (Tween().IsRunning()) co_return;
    co_await IdlePause();
    if (!IsDead()) Wander();
    co_return;
  }
  co_await (firstAttack ? NextFrame() : Seconds(Chance().Between(2, 5)));
  co_await Dialog_Presentation::Silence();
  // Nothing shoots from off screen: the shot is kept for the moment it is seen.
  firstAttack = !InView(Position());
  if (!firstAttack && !stunned && !IsDead() && playerTransform) Attack();
}

void RangedCreature::HoldStill() {
  if (Tween().IsRunning()) ResetMovement();
}

TweenOptions RangedCreature::WanderOptions() {
  return {.speed = movementSpeed, .name = "randomMovement", .done = [this] { ResetMovement(); }};
}

}  // namespace sirrel

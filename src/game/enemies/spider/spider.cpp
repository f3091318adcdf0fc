/*
 * Runs the spider's wandering and its web attack. Attack spawns a ball as a child and lets it bob;
 * later the animation's ShouldThrowWeb event calls ThrowWeb, which frees, arms and fires it. The
 * ball field links the two steps, and is empty when nothing is left to throw.
 */
#include "game/enemies/spider/spider.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/characters/projectiles/projectile.h"
#include "game/enemies/spider/spider_controllers.h"

namespace sirrel {

REGISTER(Enemy_Spider)
REGISTER(Spider_Thread)

void Enemy_Spider::Enabled() {
  Creature::Enabled();
  const Ref<AnimationController_Spider> spiderAnim = GetInChildren<AnimationController_Spider>();
  Listen(spiderAnim->ShouldThrowWeb, &Enemy_Spider::ThrowWeb);
  Listen(spiderAnim->FinishedAttack, &RangedCreature::FinishAttack);
}

void Enemy_Spider::MoveToRandomY() {
  StartedMovement.Raise();
  // Measured from startPos and not from the current height, so strays do not add up: with 4 and a
  // maxY of 2 it stays between 2 and 6.
  Tween().MoveTo(Axes{.y = startPos.y + Chance().Between(-maxY, maxY)}, WanderOptions());
}

void Enemy_Spider::Attack() {
  if (std::exchange(attacking, true)) return;
  AttackInitiated.Raise();
  ball = spiderProjectile.Spawn({.at = createBallTransform->Position(), .parent = createBallTransform});
  // The copy keeps hold of this ball, since the field may be cleared before the rise ends, 1.75
  // seconds in.
  const auto settle = [this, spun = ball] { Tween(spun).MoveBy({0, -0.2f, 0}, {.seconds = 0.2f}); };
  Tween(ball).MoveBy({0, 0.2f, 0}, {.seconds = 0.45f, .delay = 1.3f, .done = settle});
}

void Enemy_Spider::ThrowWeb() {
  if (!ball || !playerTransform) return;
  const Ref<Projectile> web = std::exchange(ball, nullptr)->Get<Projectile>();
  web->whoFiredMe = object;
  web->target = playerTransform;
  web->damage = damage;
  throwParticles->Play();
  web->object->SetParent(nullptr);
  // It is lost in the puff for a moment.
  web->object->SetLocalScale(Vec3{0});
  Tween(web->object).ScaleTo(Vec3{1}, {.seconds = 0.1f, .delay = 0.2f, .ease = Ease::OUT_QUAD});
  web->Get<Collider>()->SetEnabled(true);
  web->Fire();
}

void Enemy_Spider::BecomeStunned() {
  // The ball that it was spinning stays where it hangs, unthrown, until the spider itself goes.
  ball = nullptr;
  Creature::BecomeStunned();
}

void Spider_Thread::LateStep() {
  // An anchor at 5 and a spider at 3 give 2; above the anchor the length stops at 0.
  const float wanted = std::max(anchorY - Position().y, 0.0f);
  if (wanted != object->LocalScale().y) object->SetLocalScale({1, wanted, 1});
}

}  // namespace sirrel

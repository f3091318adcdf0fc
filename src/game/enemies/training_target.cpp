/*
 * Plays a clip for each hit and, three seconds after a death, brings the target back by restoring
 * its health, collider, pose and heart colours.
 */
#include "game/enemies/training_target.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/enemies/hearts.h"

namespace sirrel {
namespace {

constexpr float kSecondsDown = 3;

}  // namespace

REGISTER(Enemy_TrainingTarget)

void Enemy_TrainingTarget::Enabled() {
  // Recover puts this value back, so it has to be read before damage lowers health.
  fullHealth = health;
  Listen(DamageTaken, [this] { GetInChildren<Animator>()->Play(IsDead() ? "Topple" : "Rock"); });
  Listen(EnemyDied, [this] { StartRoutine(After(kSecondsDown, [this] { Recover(); })); });
}

void Enemy_TrainingTarget::Recover() {
  health = fullHealth;
  Get<Collider>()->SetEnabled(true);
  GetInChildren<Animator>()->Play("Rise");
  for (const Ref<Sprite>& heart : GetInChildren<Enemy_Health>()->object->GetAllInChildren<Sprite>()) {
    heart->color = kWhite;
  }
}

}  // namespace sirrel

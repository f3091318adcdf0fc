/*
 * Dims a heart when the enemy above reports damage and, if asked, undoes the enemy's turn.
 */
#include "game/enemies/hearts.h"

#include "game/enemies/enemy.h"

namespace sirrel {

REGISTER(Enemy_Health)

void Enemy_Health::Enabled() {
  parent = GetInParents<Enemy>();
  Listen(parent->DamageTaken, &Enemy_Health::ReduceHealth);
}

void Enemy_Health::LateStep() {
  if (!rotateHealth) return;
  // Copying the parent's half turn cancels it: 180 and 180 make 360.
  const Rotation turn = object->Parent()->LocalRotation();
  if (turn.y != object->LocalRotation().y) object->SetLocalRotation(turn);
}

void Enemy_Health::ReduceHealth() {
  // Health is already reduced here, so going from 3 to 2 dims child 2, the third heart.
  const Ref<Object> heart = object->Child(static_cast<int>(parent->health));
  if (heart) heart->Get<Sprite>()->color = kWhite.WithAlpha(0.3f);
}

void Enemy_Health::FadeHearts(float alpha) {
  for (const Ref<Object>& heart : object->Children()) {
    Tween(heart).FadeTo(alpha, {.seconds = 1, .delay = 1.5f, .ease = Ease::IN_OUT_QUAD});
  }
}

}  // namespace sirrel

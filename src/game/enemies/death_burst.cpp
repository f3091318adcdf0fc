/*
 * Plays a burst that outlives its enemy. An AnimationController_Creature above it sets it off
 * through an event; without one, Explode has to be called directly. The puff swells and fades in
 * place while Scatter throws out the pieces.
 */
#include "game/enemies/death_burst.h"

#include "engine/core/random.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/body.h"
#include "game/enemies/creature_animation.h"
#include "game/world/fade_away.h"
#include "game/world/lever/rotate.h"

namespace sirrel {

REGISTER(Enemy_DeathExplosion)

void Enemy_DeathExplosion::Enabled() {
  if (const auto controller = GetInParents<AnimationController_Creature>()) {
    Listen(controller->ShouldPlayExplosionParticles, &Enemy_DeathExplosion::Explode);
  }
}

void Enemy_DeathExplosion::Explode() {
  object->SetParent(nullptr);
  Get<Sprite>()->SetEnabled(true);
  Tween().ScaleTo(Vec3{0.3f}, {.seconds = 0.3f, .ease = Ease::OUT_BOUNCE});
  Get<WorldObject_FadeAway>()->SetEnabled(true);
  for (const Ref<Object>& piece : object->Children()) Scatter(piece);
}

void Enemy_DeathExplosion::Scatter(const Ref<Object>& piece) {
  const Vec3 way{Looks().Between(-1, 1), Looks().Between(-1, 1), 0};
  piece->SetActive(true);
  piece->SetLocalScale(Vec3{0.7f});
  // One factor scales both axes, so a way of (0.5, -1) and a factor of 2 end at (1, -2) from the
  // centre.
  Tween(piece).MoveTo(Position() + way * Looks().Between(0.5f, 2), {.seconds = 0.2f});
  piece->Get<Body>()->type = BodyType::DYNAMIC;
  piece->Get<WorldObject_FadeAway>()->SetEnabled(true);
  const Ref<WorldObject_Rotate> rotator = piece->Get<WorldObject_Rotate>();
  rotator->SetEnabled(true);
  rotator->StartConstantRotation(1);
}

}  // namespace sirrel

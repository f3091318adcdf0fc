/*
 * Takes the ladies' spear from growth in the hand to its end. A routine waits for the attack to
 * begin and then fades the creation look into the ready one, while ActivateSerpentMode fades in
 * the serpent look and starts an endless tremor. TriggerEntered turns an unarmed spear away from
 * the serpent and passes other touches to the base class. A hit shrinks the spear, and it is
 * destroyed only when the shrinking ends.
 */
#include "game/characters/projectiles/spear.h"

#include "engine/physics/collider.h"
#include "game/characters/attacks/spear_attack.h"
#include "game/characters/camera/camera_earthquake.h"

namespace sirrel {
namespace {

constexpr Vec3 kTremor{0.1f};
constexpr float kGrowthSeconds = 0.4f;

}  // namespace

REGISTER(Projectile_PlayableCharacter_Ladies)

void Projectile_PlayableCharacter_Ladies::EnableStep() {
  creationSprite->color.a = 1;
  readySprite->color.a = serpentSprite->color.a = 0;
  // Only the width grows from nothing; the other axes keep their size.
  Tween().ScaleFrom(object->LocalScale().WithX(0), {.seconds = kGrowthSeconds, .ease = Ease::IN_OUT_QUAD});
  StartRoutine(_SpriteChanges());
  Listen(ProjectileShot, [this] { StartProjectileTimer(); });
  Listen(PlayableCharacter_Attack_Ladies::AttackInitiated, [this] { canChangeToReadySprite = true; });
}

void Projectile_PlayableCharacter_Ladies::DisableStep() {
  // An armed spear lost before it touched anything would leave the screen shaking for ever.
  if (std::exchange(shakesForEver, false)) Camera_Earthquake::StopEarthquake();
}

Routine Projectile_PlayableCharacter_Ladies::_SpriteChanges() {
  while (!canChangeToReadySprite) co_await NextFrame();
  ChangeSprite(creationSprite, readySprite);
  if (trailParticles) trailParticles->Play();
}

void Projectile_PlayableCharacter_Ladies::ChangeSprite(const Ref<Sprite>& from, const Ref<Sprite>& to) {
  // Holds its own copies of both references, because the fade runs on after this call has
  // returned. At a share of 0.25, `from` has an alpha of 0.75 and `to` 0.25.
  const auto blend = [from, to](float share) {
    from->color.a = 1 - share;
    to->color.a = share;
  };
  Tween().Value(0, 1, blend, {.seconds = 0.2f});
}

void Projectile_PlayableCharacter_Ladies::ActivateSerpentMode() {
  Camera_Earthquake::InitiateEarthquake(kTremor, kInfinity);
  // Two flags, because the tremor ends at the first touch while serpent mode lasts until the hit
  // is handled.
  serpentModeActivated = shakesForEver = true;
  ChangeSprite(readySprite, serpentSprite);
  Tween().ScaleTo(Vec3{1.075f}, {.seconds = 0.5f, .ease = Ease::OUT_QUAD});
  serpentParticles->Play();
}

void Projectile_PlayableCharacter_Ladies::TriggerEntered(Collider& col) {
  const bool serpent = col.HasTag("Serpent");
  if (serpent && !serpentModeActivated) {
    // The base class never hears of this touch, so an unarmed spear does not count as having hit
    // the serpent.
    if (GlanceOff(col)) FailedToDamageSerpent.Raise();
    return;
  }
  if (serpentModeActivated) {
    // Cleared here so that DisableStep does not later stop a tremor that is no longer this
    // spear's.
    shakesForEver = false;
    Camera_Earthquake::StopEarthquake();
    if (!serpent) Camera_Earthquake::InitiateEarthquake(kTremor, 0.1f);
  }
  Projectile_PlayableCharacter::TriggerEntered(col);
}

void Projectile_PlayableCharacter_Ladies::OnProjectileHit() {
  ChangeSprite(readySprite, creationSprite);
  DestroyMe();
  Projectile_PlayableCharacter::OnProjectileHit();
  serpentModeActivated = false;
}

void Projectile_PlayableCharacter_Ladies::DestroyMe() {
  // A second call during the 0.4 seconds of shrinking would otherwise start the tween again and
  // put off the end.
  if (Tween().IsRunning("shrink")) return;
  Tween().ScaleTo(Axes{.x = 0},
                  {.seconds = kGrowthSeconds, .ease = Ease::IN_OUT_QUAD, .name = "shrink", .done = [this] {
                     DestroyProjectile();
                   }});
}

}  // namespace sirrel

#include "game/characters/attacks/spear_attack.h"

#include "game/characters/projectiles/spear.h"
#include "game/world/fade_away.h"

namespace sirrel {
namespace {

constexpr Vec3 kTilt{0, 0, 30};

}  // namespace

REGISTER(PlayableCharacter_Attack_Ladies)

void PlayableCharacter_Attack_Ladies::EnableStep() {
  PlayableCharacter_Attack::EnableStep();
  Listen(hand->ShouldThrow, [this] { shouldFire = true; });
  Listen(Animation_Spear_Drawn::FinishedThrowingAnimation, [this] { currentlyAttacking = shouldFire = false; });
}

void PlayableCharacter_Attack_Ladies::DisableStep() {
  PlayableCharacter_Attack::DisableStep();
  DropSpear();
}

void PlayableCharacter_Attack_Ladies::DropSpear() {
  shouldFire = false;
  if (heldSpear) heldSpear->Destroy();
}

void PlayableCharacter_Attack_Ladies::FrameStep() {
  if (!shouldActivateSerpentMode || !collectedAmplifierParticles || !spearCreationParticles->IsEmitting()) return;
  // A damped follow that starts from rest in each frame, so that it drifts in to the hand rather than leaping there.
  Vec3 atRest;
  Object& amplifier = *collectedAmplifierParticles->object;
  amplifier.SetPosition(SmoothDamp(amplifier.Position(), handArrow->Position(), atRest, 0.05f, Time::Delta()));
}

Routine PlayableCharacter_Attack_Ladies::_Attack() {
  spearCreationParticles->Play();
  Tween().TurnBy(kTilt, {.ease = Ease::IN_OUT_QUAD});
  while (spearCreationParticles->IsEmitting()) co_await NextFrame();

  const auto spear = Place(Position() + Vec3{0, 0, 5}).As<Projectile_PlayableCharacter_Ladies>();
  heldSpear = spear->object;
  RotateProjectile(*spear->object);
  // Each spear counts its own glance; else one that glanced off after the next was made would silence the newer one.
  Listen(spear->FailedToDamageSerpent, [this] { CountFailure("SerpentBossFight"); });
  if (shouldActivateSerpentMode) Arm(*spear);
  while (!shouldFire) {
    co_await NextFrame();
    // A cutscene's camera can take it out of view, and so out of their hand.
    if (!spear) co_return;
    RotateProjectile(*spear->object);
  }

  if (collectedAmplifierParticles) collectedAmplifierParticles->object->Destroy();
  heldSpear = nullptr;
  AttackInitiated.Raise();
  explodeParticles->Play();
  // Release turns it along its throw, as every shot is; the spear's flight would turn it so in its first step.
  Release(*spear, Aim(*animationSprite, spear->Position(), Arc::AHEAD, yTreshold), 1);
  Recoil();
}

void PlayableCharacter_Attack_Ladies::Arm(Projectile_PlayableCharacter_Ladies& spear) {
  spear.ActivateSerpentMode();
  SerpentAttackFired.Raise();
  shouldActivateSerpentMode = false;
  if (!collectedAmplifierParticles) return;
  WorldObject_FadeAway::FadeAfter(*collectedAmplifierParticles->object, 0.5f);
  collectedAmplifierParticles->Stop();
  collectedAmplifierParticles->Clear();
}

void PlayableCharacter_Attack_Ladies::RotateProjectile(Object& spear) const {
  const Vec2 way = Aim(*animationSprite, spear.Position(), Arc::AHEAD, kInfinity);
  spear.SetPosition(handArrow->Position() + Vec3{0, 0, 3});
  if (spear.Parent() != handArrow) spear.SetParent(handArrow);
  spear.SetWorldRotation(Projectile::Along(way));
}

void PlayableCharacter_Attack_Ladies::Recoil() {
  constexpr float kSeconds = 0.15f;
  const auto resetAttackRotation = [this] {
    Tween().TurnTo(Axes{.z = 0}, {.seconds = kSeconds, .ease = Ease::IN_OUT_QUAD});
  };
  Tween().TurnBy(-kTilt, {.seconds = kSeconds, .ease = Ease::IN_OUT_QUAD, .done = resetAttackRotation});
}

}  // namespace sirrel

/*
 * Runs the cannon and the platform that carries its lever. The cannon swings to rest, waits,
 * swings to its aim and becomes ready; a pull of the lever then fires it, and the recoil leads
 * back to rest. Its two events, raised as each swing begins, make the platform rise and sink. The
 * start of the fight enters this cycle at the swing to rest.
 */
#include "game/enemies/arena_devices/cannon.h"

#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "game/characters/projectiles/projectile.h"
#include "game/enemies/boss/boss_fight.h"

namespace sirrel {
namespace {

using Wheels = std::vector<Ref<WorldObject_Rotate>>;

constexpr float kRechargeSeconds = 10;
constexpr Vec3 kSwell{0.2f};
// Compared with the platform's count of sinkings. The start of the fight makes that 1 before the
// first rise, so the fourth rise finds 4.
constexpr int kFixedRaising = 4;

void RotateWheels(const Wheels& wheels, int direction) {
  for (const Ref<WorldObject_Rotate>& wheel : wheels) wheel->StartConstantRotation(direction);
}

void StopWheels(const Wheels& wheels) {
  for (const Ref<WorldObject_Rotate>& wheel : wheels) wheel->StopConstantRotation();
}

}  // namespace

REGISTER(BossFight_Canon)
REGISTER(BossFight_LeverPlatform)

void BossFight_Canon::Enabled() {
  Listen(BossFight_Level2_Behavior::BossFightStarted, &BossFight_Canon::MoveToInactivePosition);
}

void BossFight_Canon::MoveToInactivePosition() {
  readyToFire = false;
  SwingTo(*inactivePos, 1, [this] { StopWheels(wheels); });
  CanonDeactivated.Raise();
  // Counted from the start of the swing to rest, not from its end.
  StartRoutine(After(kRechargeSeconds, [this] { MoveToActivePosition(); }));
}

void BossFight_Canon::MoveToActivePosition() {
  // The cannon is ready only when this swing is over, though the platform is told to rise at once.
  SwingTo(*activePos, -1, [this] { ActivateCanon(); });
  CanonActivated.Raise();
}

void BossFight_Canon::ActivateCanon() {
  StopWheels(wheels);
  activeParticles->Play();
  readyToFire = true;
}

void BossFight_Canon::LeverAction() {
  // The flag is cleared as it is read, so one loading gives one shot and further pulls do nothing.
  if (std::exchange(readyToFire, false)) Fire();
}

void BossFight_Canon::Fire() {
  const Ref<Projectile> shot = fireball.Spawn({.at = creationTrans->Position()})->Get<Projectile>();
  shot->target = serpent;
  shot->speed = 10;
  shot->damage = 1;
  shot->Fire();
  activeParticles->Stop();
  explosionParticles->Play();
  if (const Ref<SoundSource> boom = Get<SoundSource>()) boom->Play();
  Tween().ScaleBy(kSwell, {.seconds = 0.2f, .ease = Ease::OUT_BOUNCE, .done = [this] { ResetShootScale(); }});
}

void BossFight_Canon::ResetShootScale() {
  // Takes back exactly what the swell added, and only then begins the next rest.
  Tween().ScaleBy(-kSwell, {.seconds = 0.5f, .ease = Ease::OUT_QUAD, .done = [this] { MoveToInactivePosition(); }});
}

float BossFight_Canon::CalculateZRotation(const Object& target) const {
  // The barrel is drawn pointing down, hence the 90: a target straight below has a heading of -90
  // and gives 0, one to the right gives 90.
  return Heading((target.Position() - Position()).XY()) + 90;
}

// The wheels turn until `done` stops them, so each caller's `done` has to do so.
void BossFight_Canon::SwingTo(const Object& target, int wheelDirection, std::function<void()> done) {
  Tween().TurnTo(Axes{.z = CalculateZRotation(target)},
                 {.seconds = 0.5f, .ease = Ease::IN_OUT_QUAD, .done = std::move(done)});
  RotateWheels(wheels, wheelDirection);
}

void BossFight_LeverPlatform::Enabled() {
  Listen(canon->CanonActivated, &BossFight_LeverPlatform::ActivatePlatform);
  Listen(canon->CanonDeactivated, &BossFight_LeverPlatform::DeactivatePlatform);
}

void BossFight_LeverPlatform::ActivatePlatform() {
  if (activationIndex == kFixedRaising) {
    object->SetPosition(finalPosLow->Position().WithZ(0));
    TravelTo(finalPosHigh->Position().XY(), 1);
  } else {
    // One x serves for both ends, so the platform rises straight up.
    const float x = Chance().Between(minX->Position().x, maxX->Position().x);
    object->SetPosition({x, minY->Position().y, 0});
    TravelTo({x, maxY->Position().y}, 1);
  }
}

void BossFight_LeverPlatform::DeactivatePlatform() {
  // Compares the old count and then raises it. The sinking after the fourth rise thus still sees 4
  // and uses the fixed place; later ones see 5 or more.
  const bool fixed = activationIndex++ == kFixedRaising;
  // It sinks where it stands; at the start of the fight it has risen nowhere yet, and x 0 is far across the world.
  TravelTo(fixed ? finalPosLow->Position().XY() : Vec2{Position().x, minY->Position().y}, -1);
}

void BossFight_LeverPlatform::TravelTo(Vec2 place, int wheelDirection) {
  Tween().MoveTo(Vec3{place, 0}, {.ease = Ease::IN_OUT_QUAD, .done = [this] { StopWheels(wheels); }});
  RotateWheels(wheels, wheelDirection);
  if (const Ref<SoundSource> rumble = Get<SoundSource>()) rumble->Play();
}

}  // namespace sirrel

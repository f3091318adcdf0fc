#include "game/enemies/boss/serpent.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/stage.h"
#include "game/enemies/boss/serpent_animation.h"
#include "game/enemies/hearts.h"
#include "game/enemies/projectiles/hostile_projectile.h"
#include "game/enemies/senses.h"

namespace sirrel {

REGISTER(Serpent_Branch)

void Serpent_Branch::Enabled() {
  const auto mainAnim = GetInChildren<AnimationController_Serpent_Bossfight_Main>();
  Listen(rushSerpent->RushStarted, &Serpent_Branch::MoveBack);
  Listen(AnimationController_Serpent_Bossfight_Rush::RushBackAnimationFinished, &Serpent_Branch::MoveForth);
  Listen(mainAnim->ShouldFireFireball, &Serpent_Branch::ShootFireball);
  Listen(mainAnim->ShouldStartBeam, &Serpent_Branch::ShootBeam);
  Listen(mainAnim->AttackAnimationFinished, [this] { shootingBeam = false; });
}

void Serpent_Branch::MoveBack() {
  StartedHoleEnter.Raise();
  GetInChildren<Enemy_Health>()->HideHealth();
}

void Serpent_Branch::MoveForth() {
  if (IsDead()) return;
  StartedHoleExit.Raise();
  GetInChildren<Enemy_Health>()->ShowHealth();
}

void Serpent_Branch::ShootFireball() {
  const Ref<Object> ball = fireball.Spawn({.at = fireballCreationTransform->Position().WithZ(Position().z)});
  const Ref<Projectile> shot = ball->Get<Projectile>();
  shot->damage = 15;
  shot->speed = attackSpeed;
  shot->whoFiredMe = object;
  shot->target = playable->Position().x >= targetPlaceholder->Position().x ? playable : targetPlaceholder;
  shot->Fire();
  Sound(fireballClip, false);
  Tween(ball).ScaleFrom(Vec3{0}, {.seconds = 0.5f, .ease = Ease::LINEAR});
}

void Serpent_Branch::ShootBeam() {
  if (std::exchange(shootingBeam, true)) return;
  StartedBeam.Raise();
  beam->Fire();
  Sound(firebeamClip, true);
}

void Serpent_Branch::StopBeam() {
  StoppedBeam.Raise();
  beam->StopFire();
  if (const Ref<SoundSource> aSource = Get<SoundSource>(); aSource->clip == firebeamClip) aSource->Stop();
}

void Serpent_Branch::Die() {
  PutOutFires();
  SerpentDied.Raise();
  GetInChildren<Enemy_Health>()->HideHealth();
  Get<BoxCollider>()->SetEnabled(false);
  if (const Ref<Enemy_Clicker> clicker = GetInChildren<Enemy_Clicker>()) clicker->object->SetActive(false);
  Sound(deathClip, false);
  Tween().MoveBy({0, -3, 0});
}

void Serpent_Branch::PutOutFires() {
  StopBeam();
  for (const Ref<Projectile_Enemy>& shot : FindComponents<Projectile_Enemy>()) {
    if (shot->whoFiredMe == object) shot->FireballHit();
  }
}

void Serpent_Branch::Sound(SoundClip clip, bool loop) const {
  const Ref<SoundSource> aSource = Get<SoundSource>();
  aSource->loop = loop;
  aSource->Play(clip);
}

}  // namespace sirrel

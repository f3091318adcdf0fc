#include "game/enemies/boss/serpent.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "game/characters/projectiles/projectile.h"
#include "game/enemies/boss/serpent_animation.h"
#include "game/enemies/hearts.h"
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

// It fades its own hearts as it comes and goes and dies, where the row might listen for that: the row serves every
// enemy, and this is the only one that hides.
void Serpent_Branch::MoveBack() {
  StartedHoleEnter.Raise();
  GetInChildren<Enemy_Health>()->HideHealth();
}

void Serpent_Branch::MoveForth() {
  // Killed while it dived, it would otherwise rear up again, hearts and all, when that rush was over.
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
  if (const Ref<SoundSource> aSource = Get<SoundSource>(); !(aSource->IsPlaying() && aSource->clip == firebeamClip)) {
    Sound(firebeamClip, true);
  }
}

void Serpent_Branch::StopBeam() {
  StoppedBeam.Raise();
  // Its roar is left to loop on until the next fireball's clip, or the death's, takes the voice.
  beam->StopFire();
}

void Serpent_Branch::Die() {
  SerpentDied.Raise();
  // The fight stops its loop at this death, and with it the end that the loop gives a beam: the eyes would glow on.
  StopBeam();
  GetInChildren<Enemy_Health>()->HideHealth();
  Get<BoxCollider>()->SetEnabled(false);
  if (const Ref<Enemy_Clicker> clicker = GetInChildren<Enemy_Clicker>()) clicker->object->SetActive(false);
  Sound(deathClip, false);
  Tween().MoveBy({0, -3, 0});
}

void Serpent_Branch::Sound(SoundClip clip, bool loop) const {
  const Ref<SoundSource> aSource = Get<SoundSource>();
  aSource->loop = loop;
  aSource->Play(clip);
}

}  // namespace sirrel

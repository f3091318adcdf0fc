#pragma once

#include "engine/audio/sound_clip.h"
#include "game/enemies/boss/fire_beam.h"
#include "game/enemies/boss/serpent_rush.h"
#include "game/enemies/enemy.h"

namespace sirrel {

/// The serpent as it rears from its lair. The fight chooses its attacks and its clips time them; it only spits, burns
/// and dies.
class Serpent_Branch : public Enemy {
 public:
  /// Of its fireballs.
  float attackSpeed = 10;
  Template fireball;
  Ref<Serpent_FireBeam> beam;
  Ref<Object> playable;
  Ref<Serpent_Rush> rushSerpent;
  /// What it aims at while the character is further left than this.
  Ref<Object> targetPlaceholder;
  SoundClip fireballClip;
  SoundClip firebeamClip;
  SoundClip deathClip;
  Ref<Object> fireballCreationTransform;
  SETTINGS(attackSpeed, fireball, beam, playable, rushSerpent, targetPlaceholder, fireballClip, firebeamClip, deathClip,
           fireballCreationTransform)

  Event<> SerpentDied;
  Event<> StartedHoleEnter;
  Event<> StartedHoleExit;
  Event<> StartedBeam;
  Event<> StoppedBeam;

  void StopBeam();
  void Die();
  void EnemyDeath() override { Die(); }

 private:
  void Enabled() override;
  void Attack() override {}

  void MoveBack();
  void MoveForth();
  void ShootFireball();
  void ShootBeam();
  void Sound(SoundClip clip, bool loop) const;

  bool shootingBeam = false;
};

}  // namespace sirrel

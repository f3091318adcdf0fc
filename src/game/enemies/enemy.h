#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"
#include "game/characters/input/interactable.h"
#include "game/characters/input/touchable.h"

namespace sirrel {

class PlayableCharacter;
class WorldObject_Stunned;

/// Whatever has hit points and can be shot: it flashes when hit, can be stunned, notices and forgets the character, and
/// leaves stardust behind.
class Enemy : public Behaviour, public ITouchable, public IInteractable {
 public:
  /// It is dead at 0 or less.
  float health = 1;
  float damage = 1;
  float movementSpeed = 0;
  /// The sprite that flashes at a hit, if any.
  Ref<Sprite> spriteAnimation;
  Template stardustObject;
  /// Below 0 it leaves nothing behind.
  int stardustID = -1;
  SETTINGS(health, damage, movementSpeed, spriteAnimation, stardustObject, stardustID)

  /// The character, once it is known.
  Ref<Object> playerTransform;
  bool stunned = false;

  /// The last step of a hit, and so after the death that the hit may cause.
  Event<float> DamageTaken;
  Event<> EnemyForgotPlayer;
  Event<Ref<Object>> EnemyDied;
  static inline Event<> StrongAttackTriggered;

  bool IsDead() const { return health <= 0; }
  bool HasNoticedPlayer() const { return noticedPlayer; }

  virtual void NoticePlayer(const Ref<Object>& ply);
  /// Forgets the character in five seconds, unless it is noticed again.
  virtual void TryToForgetPlayer();
  virtual void ForgetPlayer();
  virtual void TakeDamage(float dmg);
  /// For one to three seconds.
  virtual void BecomeStunned();
  virtual void EnemyDeath();

  void OnTouched() override {}
  void InteractPlayableCharacter() override {}
  void InteractPapageno() override {}
  void InteractSpirits() override {}

 protected:
  void Woken() override;
  virtual void HandleDisable();
  virtual void Attack() = 0;

  void OnEnemyDied() { EnemyDied.Raise(object); }
  /// Splashes the screen, drops the stardust and removes the enemy.
  Routine _SpawnStardust();
  static void Splash();
  void Vanish();

  bool noticedPlayer = false;

 private:
  void Disabled() final { HandleDisable(); }
  void SetPlayable(PlayableCharacter& pc);
  void DropStardust();
  Routine _Flash();
  Routine _Stun(float seconds);

  RoutineHandle _forgettingPlayerHandle;
  Ref<WorldObject_Stunned> stunScript;
};

}  // namespace sirrel

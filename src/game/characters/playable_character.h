#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

class Body;
class Sprite;

/// The character that the player controls: it announces itself, takes its saved place, counts stardust, flashes when
/// hurt, and reloads the level after its death.
class PlayableCharacter : public Behaviour {
 public:
  float maxHealth = 3;
  /// Of each of its attacks.
  float damage = 1;
  /// A development aid: unless zero, where it is put whatever was saved.
  Vec3 overridePos;
  SETTINGS(maxHealth, damage, overridePos)

  /// Collected in this level so far.
  int stardustCount = 0;

  /// The active character's body.
  static inline SceneState<Ref<Body>> staticRB;

  /// As it wakes, so listeners come before it in the scene.
  static inline Event<PlayableCharacter&> PlayableInstanceSet;
  /// Once it stands at its start.
  static inline Event<Object&> PlayableCharacterSet;
  /// Raised once, at death.
  static inline Event<> PlayableCharacterDeath;
  /// With the old count and the new, before it changes.
  Event<int, int> StardustCountChanged;

  void AddStardust(int amount);
  void RemoveStardust(int amount) { AddStardust(-amount); }
  bool IsDead() const { return dead; }
  /// Whether the scene has a character and it has died. Nothing gives it control back then.
  static bool HasDied();
  /// A nudge to the "left" or "right".
  static void TurnAround(std::string_view direction);

 protected:
  PlayableCharacter() = default;

  virtual void OnEnableOverride();
  virtual void OnDisableOverride() {}
  virtual void Die();

 private:
  void Woken() final;
  void Enabled() final { OnEnableOverride(); }
  void Disabled() final { OnDisableOverride(); }

  void SetToStartPosition();
  /// Whether the saved start counts, as it does once the level's intro has been watched.
  static bool ListenCheckpoint();
  void SaveStardust() const;
  void ChangeSpriteToWhite();
  Routine _ChangeSpriteToNormal();
  static Routine _WaitForReload();

  Ref<Sprite> sr;
  bool dead = false;
};

}  // namespace sirrel

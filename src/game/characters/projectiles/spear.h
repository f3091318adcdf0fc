#pragma once

#include "engine/graphics/sprite.h"
#include "game/characters/projectiles/character_projectile.h"

namespace sirrel {

/// The ladies' spear of light. It grows in their hand, and hurts the serpent only in serpent mode.
class Projectile_PlayableCharacter_Ladies : public Projectile_PlayableCharacter {
 public:
  /// Its three looks, one over the other: being made, thrown, and in serpent mode.
  Ref<Sprite> creationSprite;
  Ref<Sprite> readySprite;
  Ref<Sprite> serpentSprite;
  Ref<Particles> serpentParticles;
  SETTINGS(creationSprite, readySprite, serpentSprite, serpentParticles)

  Event<> FailedToDamageSerpent;

  /// The ground shakes until the spear touches something or is gone.
  void ActivateSerpentMode();
  /// Shrinks away.
  void DestroyMe() override;

 private:
  void EnableStep() override;
  void DisableStep() override;
  void TriggerEntered(Collider& col) override;
  void OnProjectileHit() override;
  Routine _SpriteChanges();
  void ChangeSprite(const Ref<Sprite>& from, const Ref<Sprite>& to);

  bool serpentModeActivated = false;
  bool canChangeToReadySprite = false;
  bool shakesForEver = false;
};

}  // namespace sirrel

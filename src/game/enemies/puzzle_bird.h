#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/particles/particles.h"
#include "game/enemies/enemy.h"
#include "game/world/draggable/draggable_object.h"

namespace sirrel {

/// A bird of the stool puzzle. It flies its path once anything has been touched; a hit only stuns it, and a stunned
/// bird can be dragged to a stool.
class Enemy_Bird : public Enemy {
 public:
  std::string color;
  /// The name of a `TweenPath`.
  std::string path;
  /// These play while it may be dragged, and while it is. The first plays on after a drop outside the slots, until a
  /// stun ends.
  Ref<Particles> preDraggableParticles;
  Ref<Particles> draggableParticles;
  /// Its picture, which stays upright whichever way it flies, and has the parameter "Flying".
  Ref<Animator> figure;
  SETTINGS(color, path, preDraggableParticles, draggableParticles, figure)

  void TakeDamage(float damage) override;
  void DisableCollider();
  /// Bursts a second from now.
  void Burn() { StartRoutine(_Burn()); }
  void Lint() override;

 private:
  void Enabled() override;
  void LateStep() override;
  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;
  void Attack() override {}

  void StartMovement();
  void StopMovement();
  void EnableDraggable();
  void DisableDraggable();
  void DecideAfterDrag();
  Routine _Burn();

  Ref<Interactive_DraggableObject> draggable;
  /// The slot that it is in, if any.
  Ref<Interactive_DraggablePlaceholder> draggablePlaceholder;
  bool claimedStool = false;
  float lastX = 0;
};

}  // namespace sirrel

#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace sirrel {

class PlayableCharacter;

/// A trigger in which the player learns one thing. It draws nothing; the hints follow its events.
///
/// Children with colliders widen the zone once the character is inside. They need a `Body` on the zone to report to it.
class TutorialActivator : public Behaviour {
 public:
  /// The lesson ends when the player walks out, taps, touches a world object or raises the shield.
  NESTED_ENUM(TutorialType, TRIGGER, ENEMY, INTERACTIVE, SHIELD)

  TutorialType type = TutorialType::TRIGGER;
  /// The object of the hero's `Tamino_Shield`; by default the scene's.
  Ref<Object> shield;
  SETTINGS(type, shield)
  OPERATIONS(OnShouldActivateTutorial, OnShouldDecolorize, OnShouldDeactivateTutorial)

  /// The character has come in, or has left.
  Event<> ShouldActivateTutorial;
  Event<> ShouldDecolorize;
  /// That zone's lesson is over.
  static inline Event<TutorialActivator&> ShouldDeactivateTutorial;

  void OnShouldActivateTutorial() { ShouldActivateTutorial.Raise(); }
  void OnShouldDecolorize() { ShouldDecolorize.Raise(); }
  /// Completes the lesson and hides the zone.
  void OnShouldDeactivateTutorial();

  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;

 private:
  void Enabled() override;
  void CheckPlayablePosition(PlayableCharacter& pc);
  void SetChildrenActive(bool active);
  void AwaitShield();
  Routine _WaitToDeactivateEnemyTouch();

  /// How many of the character's colliders touch how many of the zone's. Every kind counts, not a movement zone alone,
  /// so that a second collider cannot end a stay that goes on; with one of each, as in every level, it is the same.
  int insideColliders = 0;
};

}  // namespace sirrel

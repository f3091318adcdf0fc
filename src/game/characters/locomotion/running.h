#pragma once

#include "engine/particles/particles.h"
#include "engine/scene/behaviour.h"

namespace sirrel {

class Body;
class PlayableCharacter_Jumping;

/// Turns the horizontal axis into a walker's velocity, follows slopes, and runs scripted walks.
class PlayableCharacter_Running : public Behaviour {
 public:
  /// 3.9 makes 6.5 units a second. Ducking halves it.
  float movementSpeed = 3.9f;
  Ref<Particles> dustParticles;
  SETTINGS(movementSpeed, dustParticles)

  bool currentlyRunning = false;
  /// The direction of this step: -1, 0 or 1.
  float xAxis = 0;

  /// Whether the player may run.
  static inline RunState<bool> canMove;

  static inline Event<> StartedRunning;
  static inline Event<> StoppedRunning;
  static inline Event<> StoppedMovement;
  static inline Event<> EnabledMovement;
  static inline Event<> FinishedAutoRuning;
  /// For a clip of turning about. Walkers turn on the spot, so nothing raises it.
  Event<> ChangedDirection;

  /// From the next step on the walker stands, though he still falls.
  static void StopMovement();
  /// Also takes away all his velocity at once and raises `StoppedRunning`, whatever `instant` is.
  static void StopMovement(bool instant);
  /// Does nothing for the dead.
  static void EnableMovement();
  /// Runs him to `x`, whether or not the player may move him.
  void MoveTo(float x) { StartRoutine(_RunTo(x)); }

 private:
  void Enabled() override;
  void PhysicsStep() override;
  void AnnounceRunning();
  void Run();
  /// How far he can go before a wall; `kInfinity` if none is within this step.
  float RoomAhead() const;
  Routine _RunTo(float x);

  static inline SceneState<Ref<Object>> thisObjectInstance;

  Ref<Body> body;
  Ref<PlayableCharacter_Jumping> plyJumpScript;
  /// `StoppedRunning` was the last of the two that the input raised.
  bool callMovementChangeOnce = false;
  bool movementWithoutPlayerControlActive = false;
  float movementWithoutPlayerControlDirection = 1;
};

}  // namespace sirrel

#pragma once

#include "engine/particles/particles.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"

namespace sirrel {

class Body;
class BoxCollider;
class PlayableCharacter_Running;
struct RayHit;

/// A walker's feet: they find the ground, jump and duck. Their object is a child of the character, with a trigger.
class PlayableCharacter_Jumping : public Behaviour {
 public:
  /// The upward impulse.
  float jumpForce = 16;
  float groundRayLength = 0.4f;
  Template jumpParticles;
  Ref<Particles> trailParticles;
  Ref<Particles> landParticles;
  SETTINGS(jumpForce, groundRayLength, jumpParticles, trailParticles, landParticles)

  /// From the impulse until he is on the ground again, and for 0.3 s at least.
  bool jumping = false;
  bool ducking = false;
  bool grounded = false;
  bool falling = false;

  static inline Event<> Grounded;
  static inline Event<> Jumped;
  /// At once in a jump, and 0.1 s after walking off an edge.
  static inline Event<> LeftGround;
  static inline Event<> StartedFalling;
  static inline Event<> FinishedDucking;
  /// With the character's own collider.
  Event<Collider&> Ducked;

  /// A face whose normal rises less than this is a wall.
  static constexpr float kFloorNormalY = 0.55f;
  /// Whether a downward ray has met a floor, and neither a wall nor the inside of something.
  static bool CanBeStoodOn(const RayHit& hit);

 private:
  void Enabled() override;
  void Disabled() override;
  void PhysicsStep() override;
  void FrameStep() override;
  void TriggerEntered(Collider& other) override;
  void TriggerStayed(Collider& other) override;

  void CheckSwipe(const std::string& dir);
  void OnGrounded();
  void StartFalling();
  Routine _GroundedDelay();

  void Jump();
  Routine _RestartJump();

  void Duck();
  Routine _StopDucking();
  bool HasHeadRoom() const;
  void StandUp();

  Ref<Body> body;
  Ref<BoxCollider> parentCol;
  Ref<PlayableCharacter_Running> running;
  Vec2 colStartOffset;
  Vec2 colStartSize;
  float startGravityScale = 1;
  bool movementBlocked = false;
  /// He stands up as soon as there is room.
  bool resetDuck = false;
};

}  // namespace sirrel

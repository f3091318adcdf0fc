#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace sirrel {

class Body;
class GravityPuzzle_Stone;

/// A platform that hangs against a counterweight. It sinks under the character or under enough rocks and enemies, and
/// climbs back without them. Its object has a kinematic body, a looping sound and a trigger over its top.
class GravityPuzzle_Lift : public Behaviour {
 public:
  Ref<GravityPuzzle_Stone> stone;
  /// How many loads raise the stone. The character is one, but sinks the platform even alone.
  int minimumObjects = 1;
  /// Units a second down, and a quarter of the speed back up. The character makes it 1.
  float pressure = 1;
  /// The pulley.
  Ref<Object> circle;
  /// When he steps off the pressure drops to 0.2, which gives him time to pass under the stone.
  bool changePressureOnPlyExit = true;
  SETTINGS(stone, minimumObjects, pressure, circle, changePressureOnPlyExit)

  bool reachedStart = true;
  bool IsLoaded() const { return std::ssize(objectsOn) >= minimumObjects; }

 private:
  void Enabled() override;
  void PhysicsStep() override;
  void TriggerEntered(Collider& col) override;
  void TriggerExited(Collider& col) override;
  Routine _WaitForGrounded(Ref<Collider> col);
  void AddLoad(const Ref<Object>& load);
  /// Sets it and the stone off again, down or up.
  void SetOff(bool down);
  void Move(float speed);

  std::vector<Ref<Object>> objectsOn;
  Ref<Body> rb;
  float startY = 0;
  bool startMoving = false;
  bool plyExited = false;
};

/// The counterweight, which bars the way while it rests. The hazard among its children is active while it falls.
class GravityPuzzle_Stone : public Behaviour {
 public:
  Ref<GravityPuzzle_Lift> lift;
  /// The world height of its top position.
  float finishY = 0;
  SETTINGS(lift, finishY)

  /// The platform moves this much further than the stone.
  static constexpr float kGearing = 1.2f;

  bool reachedFinish = false;
  float Travel() const { return finishY - restY; }

 private:
  void Enabled() override;
  void PhysicsStep() override;
  float WantedSpeed();

  Ref<Body> rb;
  Ref<Object> killer;
  float restY = 0;
};

}  // namespace sirrel

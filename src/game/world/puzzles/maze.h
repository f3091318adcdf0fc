#pragma once

#include <vector>

#include "engine/scene/action.h"
#include "game/world/lever/lever_action_move.h"

namespace sirrel {

class Body;

/// A small trigger in the middle of a maze piece, which sends the spark its way.
class MazePuzzle_Turner : public Behaviour {
 public:
  NESTED_ENUM(TurnerType, UP, DOWN, LEFT, RIGHT, START, FINISH)

  TurnerType type = TurnerType::UP;
  SETTINGS(type)

 private:
  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;
  Vec2 DirectionForParticle() const;
};

/// The spark, tagged "MazeParticle", that a lever sends off to the right. It lives only on the pieces of the maze.
class MazePuzzle_ParticleController : public Lever_Action {
 public:
  Ref<LeverAction_Move> door;
  /// 60 makes one unit a second.
  float speed = 0;
  /// How many seconds it lasts outside every piece.
  float destroyTime = 0.3f;
  Action launched;
  Action turned;
  Action lost;
  Action solved;
  SETTINGS(door, speed, destroyTime, launched, turned, lost, solved)

  void LeverAction() override;
  /// Zero while it waits at the start, goes out, or has finished.
  Vec2 Course() const { return velocity; }
  void ChangeVelocity(Vec2 vel);
  void FinishPuzzle();
  /// Goes out in `destroyTime`, unless it is on a piece by then.
  void WatchFooting();

 private:
  void Enabled() override;
  void PhysicsStep() override;
  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;
  Routine _CheckCollidersWithDelay();
  void StopMovementAndShirnk();
  void ResetPuzzle();

  /// The pieces that it is on.
  std::vector<Ref<Collider>> colliders;
  Ref<Body> rb;
  Vec3 startScale;
  Vec3 startPos;
  Vec2 velocity;
  bool currentlyMoving = false;
};

}  // namespace sirrel

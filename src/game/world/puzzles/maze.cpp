/*
 * A lever launches the spark, every physics step writes its velocity to the body, and each turner
 * it crosses may replace that velocity until a finish stops it and opens the door. Meanwhile the
 * spark lists the pieces it overlaps. Leaving one starts a delayed check, and a moving spark that
 * is then on no piece shrinks, goes back to its start and can be launched again.
 */
#include "game/world/puzzles/maze.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/timing/time.h"

namespace sirrel {
namespace {

constexpr const char* kFootingCheck = "collisionCheck";

Ref<MazePuzzle_ParticleController> SparkOf(const Collider& collider) {
  return collider.HasTag("MazeParticle") ? collider.Get<MazePuzzle_ParticleController>() : nullptr;
}

}  // namespace

REGISTER(MazePuzzle_Turner)
REGISTER(MazePuzzle_ParticleController)

Vec2 MazePuzzle_Turner::DirectionForParticle() const {
  // Indexed by the order of TurnerType, so the two must change together: LEFT is 2 and gives {-1,
  // 0}. FINISH gives zero, which is what stops the spark.
  constexpr Vec2 kByType[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {1, 0}, {0, 0}};
  return kByType[static_cast<int>(type)];
}

void MazePuzzle_Turner::TriggerEntered(Collider& other) {
  const Ref<MazePuzzle_ParticleController> spark = SparkOf(other);
  if (!spark || type == TurnerType::START) return;
  // A piece that is carried over a resting spark does not set it going, and none sends it back the way it came.
  if (spark->Course() == Vec2{} || spark->Course() == -DirectionForParticle()) return;
  spark->object->SetPosition(Position().WithZ(spark->Position().z));  // Or it would drift off the next turner.
  spark->ChangeVelocity(DirectionForParticle());
  if (type == TurnerType::FINISH) spark->FinishPuzzle();
}

void MazePuzzle_Turner::TriggerExited(Collider& other) {
  const Ref<MazePuzzle_ParticleController> spark = SparkOf(other);
  // A spark that goes from the start onto bare ground may leave no piece, so this exit begins the
  // check too.
  if (spark && type == TurnerType::START) spark->WatchFooting();
}

void MazePuzzle_ParticleController::Enabled() {
  rb = Get<Body>();
  startScale = object->LocalScale();
  startPos = Position();
}

// Written anew at every step, so a collision cannot bend the course for good.
void MazePuzzle_ParticleController::PhysicsStep() { rb->velocity = velocity * (speed * Time::kTick); }

void MazePuzzle_ParticleController::LeverAction() {
  // Still set while a lost spark shrinks, so the lever cannot relaunch it before ResetPuzzle.
  // After a finish nothing clears it, and the lever stays without effect.
  if (currentlyMoving) return;
  velocity = {1, 0};
  currentlyMoving = true;
  launched.Run();
}

void MazePuzzle_ParticleController::ChangeVelocity(Vec2 vel) {
  velocity = vel;
  turned.Run();
}

void MazePuzzle_ParticleController::FinishPuzzle() {
  door->LeverAction();
  solved.Run();
}

void MazePuzzle_ParticleController::TriggerEntered(Collider& other) {
  if (other.HasTag("MazePiece")) colliders.emplace_back(other);
}

void MazePuzzle_ParticleController::TriggerExited(Collider& other) {
  if (!other.HasTag("MazePiece")) return;
  std::erase(colliders, Ref<Collider>(other));
  // The wait counts from the last piece left: with 0.3 seconds, exits at 0 and 0.2 put the check
  // at 0.5.
  Routines::KillTagged(kFootingCheck);
  WatchFooting();
}

void MazePuzzle_ParticleController::WatchFooting() { StartRoutine(_CheckCollidersWithDelay(), kFootingCheck); }

Routine MazePuzzle_ParticleController::_CheckCollidersWithDelay() {
  co_await Seconds(destroyTime);
  // Only a spark on its way is lost: a tile dragged across the waiting one would make it shrink away for nothing.
  if (colliders.empty() && velocity != Vec2{}) StopMovementAndShirnk();
}

void MazePuzzle_ParticleController::StopMovementAndShirnk() {
  // Comes first, so that turners and any later footing check pass over the spark while it shrinks.
  velocity = {};
  Tween().ScaleTo(Vec3{0}, {.seconds = 0.5f, .ease = Ease::IN_OUT_QUAD, .done = [this] { ResetPuzzle(); }});
  lost.Run();
}

void MazePuzzle_ParticleController::ResetPuzzle() {
  object->SetPosition(startPos);
  Tween().ScaleTo(startScale, {.seconds = 0.2f, .ease = Ease::IN_OUT_QUAD});
  currentlyMoving = false;
}

}  // namespace sirrel

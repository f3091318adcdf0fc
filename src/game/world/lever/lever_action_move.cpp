/*
 * Slides an object to a place, or by an offset, while a second tween turns it. A pull stops both
 * tweens by name before it starts new ones, so it can redirect a movement that is under way. The
 * slide, not the turn, calls `Stopped` when it is done.
 */
#include "game/world/lever/lever_action_move.h"

#include "engine/physics/collider.h"

namespace sirrel {
namespace {

constexpr const char* kMoving = "moving";
constexpr const char* kRotating = "rotating";

}  // namespace

REGISTER(LeverAction_Move)

void LeverAction_Move::LeverAction() {
  TurnWheels();
  Tween().Stop(kMoving);
  Tween().Stop(kRotating);
  StartMoving();

  TweenOptions movement = Movement();
  if (constantSpeed) movement.speed = speed;
  if (moveBy) {
    Tween().MoveBy(moveByVec, movement);
  } else {
    Tween().MoveTo(moveTo, movement);
  }
  if (papagenosPlatformFix) Get<Collider>()->SetEnabled(true);
  Tween().TurnTo(rotateTo, {.seconds = time, .ease = Ease::IN_OUT_QUAD, .name = kRotating});
}

void LeverAction_Move::CustomMove(std::string_view axis, float value) {
  // Only the named axis is filled in, so the other two coordinates are not driven.
  Axes target;
  if (axis == "x") target.x = value;
  if (axis == "y") target.y = value;
  if (axis == "z") target.z = value;
  StartMoving();
  Tween().MoveTo(target, Movement());
}

void LeverAction_Move::CustomMove(Vec3 position) {
  StartMoving();
  Tween().MoveTo(position, Movement());
}

TweenOptions LeverAction_Move::Movement() {
  return {.seconds = time, .ease = Ease::IN_OUT_QUAD, .name = kMoving, .done = [this] { Stopped(); }};
}

}  // namespace sirrel

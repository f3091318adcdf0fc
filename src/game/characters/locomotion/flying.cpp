#include "game/characters/locomotion/flying.h"

#include "engine/physics/physics.h"
#include "game/characters/facing.h"
#include "game/characters/input/input_controller.h"
#include "game/characters/playable_character.h"

namespace sirrel {
namespace {

float DirectionOf(float axis) { return std::abs(axis) < 0.1f ? 0 : Sign(axis); }

}  // namespace

REGISTER(PlayableCharacter_Flying)

void PlayableCharacter_Flying::StopMovement() {
  canFly = false;
  StoppedFlying.Raise();
}

void PlayableCharacter_Flying::EnableMovement() {
  // Else a cutscene that ends after their death would lift the fallen ladies back into the air.
  if (!PlayableCharacter::HasDied()) canFly = true;
}

void PlayableCharacter_Flying::Enabled() {
  body = Get<Body>();
  xAxis = yAxis = 0;
  if (fliesAtOnce) EnableMovement();
}

void PlayableCharacter_Flying::PhysicsStep() {
  // Brushing a wall leaves a trace of sideways speed, which must not turn her round.
  if (std::abs(body->velocity.x) > 0.01f) Face(*animationSprite, body->velocity.x < 0);
  if (canFly) {
    Fly();
  } else {
    Hover();
  }
}

void PlayableCharacter_Flying::Fly() {
  xAxis = Input_Controller::xAxis;
  yAxis = Input_Controller::yAxis;
  const float x = DirectionOf(xAxis);
  const float y = DirectionOf(yAxis);
  // Listeners are told in every step but those of rest or a steady full climb.
  // They hear the step in which sideways flight ends too; else the ladies' wings would beat on at rest.
  if (x != 0 || x != previousX || yAxis != previousY) ChangedMovement.Raise(x, y);
  flying = true;
  previousX = x;
  previousY = y;
  body->velocity = Vec2{x, y} * (movementSpeed * Time::kTick);
}

// Held after the solver, so that a shove that came in this step moves her only by its own step.
void PlayableCharacter_Flying::FrameStep() {
  if (!canFly) Hold();
}

void PlayableCharacter_Flying::Hold() {
  if (body->velocity != Vec2{}) ChangedMovement.Raise(0, 0);
  body->velocity = {};
  flying = false;
}

void PlayableCharacter_Flying::Hover() {
  if (flying) Hold();
  xAxis = yAxis = 0;
  Input_Controller::xAxis = 0;
  Input_Controller::yAxis = 0;
  if (Physics::Raycast(Position().XY() - Vec2{0, 0.5f}, {0, -1}, 0.5f, {"Walkable"})) Grounded.Raise();
}

}  // namespace sirrel

/*
 * Drives a deck between two stops with a tween named after its destination, so the direction can
 * be told from the name that is running.
 */
#include "game/world/lift/lift.h"

#include "game/world/contact.h"

namespace sirrel {
namespace {

const char* JourneyTo(bool end) { return end ? "movingToEnd" : "movingToStart"; }

}  // namespace

REGISTER(Lift)

void Lift::LeverAction(bool activated) {
  // This has to come first, as it also stops the wheels and the sound that the next two lines
  // start.
  StopLeverAction();
  TurnWheels();
  StartMoving();
  Tween().MoveTo(
      StopAt(activated),
      {.speed = speed, .ease = Ease::IN_OUT_QUAD, .name = JourneyTo(activated), .done = [this] { Stopped(); }});
}

void Lift::StopLeverAction() {
  for (const bool end : {false, true}) Tween().Stop(JourneyTo(end));
  Stopped();
}

bool Lift::IsHeadingFor(bool end) { return Tween().IsRunning(JourneyTo(end)); }

bool Lift::StandsAt(bool end) const { return Distance(Position(), StopAt(end)) < 1e-5f; }

void Lift::CollisionBegan(Collider& other) {
  if (IsCharacter(other)) other.object->SetParent(object);
}

void Lift::CollisionEnded(Collider& other) {
  // A character that has since been given another parent stays with it.
  if (IsCharacter(other) && other.object->Parent() == object) other.object->SetParent(nullptr);
}

}  // namespace sirrel

/*
 * Keeps a list of the enabled pins and moves each one's object with a piece of the parent's
 * sprite, starting from the place and rotation the object had when it was built.
 */
#include "engine/graphics/pin.h"

#include "engine/core/run_state.h"
#include "engine/graphics/sprite.h"

namespace sirrel {
namespace {

RunState<std::vector<Pin*>> pins;

}  // namespace

REGISTER(Pin)

void Pin::FollowAll() {
  for (Pin* pin : *pins) pin->Guarded([pin] { pin->Follow(); });
}

void Pin::Built() {
  if (object->Parent()) sprite = object->Parent()->Get<Sprite>();
  if (!sprite || sprite->Pieces().FindPiece(piece) < 0) throw Fault("its parent has no piece '" + piece + "'");
  restPosition = object->LocalPosition();
  restRotation = object->LocalRotation();
}

void Pin::Enabled() { pins->push_back(this); }
void Pin::Disabled() { std::erase(*pins, this); }

void Pin::Follow() {
  // An object that has been given another parent stays where it is.
  if (!sprite || object->Parent() != sprite->object) return;
  const Affine moved = sprite->Pieces().PiecePlacement(sprite->Pieces().FindPiece(piece));
  const Affine mirror = sprite->Mirror();
  object->SetLocalPosition({mirror.Point(moved.Point(restPosition.XY())), restPosition.z});
  if (turns) {
    // One flip makes the determinant -1, so a piece turned by 30 turns the object by -30; two
    // flips leave it at 30.
    object->SetLocalRotation(Rotation::FromAngles({0, 0, Heading(moved.x) * mirror.Determinant()}) * restRotation);
  }
}

}  // namespace sirrel

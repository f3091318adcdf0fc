/*
 * Lets tiles be laid in fields and flipped there, and opens a door once the row matches. A field
 * passes on what its slot and its button report as events about tiles, and the controller checks
 * the whole row after a placing or a flip. Removing a tile calls for no check, as a gap can't
 * complete a row.
 */
#include "game/world/puzzles/dominoes.h"

#include <utility>

namespace sirrel {

REGISTER(Domino)
REGISTER(DominoRotationButton)
REGISTER(DominoField)
REGISTER(DominoPuzzle_Controller)

void Domino::Enabled() {
  const Ref<Interactive_DraggableObject> draggable = Get<Interactive_DraggableObject>();
  Listen(draggable->LeftPlaceholder, &Domino::ResetRotation);
  Listen(draggable->SetIntoPlaceholder, &Domino::Rotate);
}

void Domino::TurnTo(Vec3 angles) {
  // A tile taken up while it still turns into place would otherwise have two turns pulling at it.
  Tween().Stop("rotateDomino");
  Tween().TurnTo(angles, {.seconds = 0.5f, .ease = Ease::IN_OUT_QUAD, .name = "rotateDomino"});
}

void Domino::Flip() {
  if (std::exchange(flipping, true)) return;
  // In the tile's own space, so that the pictures stay on a tile that turns or is carried off meanwhile.
  TweenOptions move{.seconds = 0.5f, .ease = Ease::IN_OUT_QUAD, .local = true};
  // Both places are read before either picture moves, as each is the other's goal.
  const Vec3 leftPos = leftSymbol->LocalPosition();
  const Vec3 rightPos = rightSymbol->LocalPosition();
  Tween(rightSymbol).MoveTo(leftPos, move);
  // Set after the first move has been started, so that the flag is cleared by the second one
  // alone.
  move.done = [this] { flipping = false; };
  Tween(leftSymbol).MoveTo(rightPos, move);
  // Not left to the end of the move, because FlipDomino raises DominoFlipped right after this and
  // the controller then compares the new order.
  std::swap(symbolOne, symbolTwo);
}

void DominoField::Enabled() {
  const Ref<Interactive_DraggablePlaceholder> dp = Get<Interactive_DraggablePlaceholder>();
  Listen(dp->DraggableSet, &DominoField::ShowRotateButton);
  Listen(dp->DraggableLeft, &DominoField::HideRotateButton);
  Listen(rotationButton->Touched, &DominoField::FlipDomino);
  HideRotateButton();
}

void DominoField::ShowRotateButton(const Ref<Object>& g) {
  placedDomino = g->Get<Domino>();
  DominoPlaced.Raise(placedDomino);
  ScaleButton(rotationButtonStartScale);
}

void DominoField::HideRotateButton() {
  // The field is already empty when listeners hear of it, and they get the tile that left, or null
  // if there was none.
  DominoRemoved.Raise(std::exchange(placedDomino, nullptr));
  ScaleButton(Vec3{0});
}

void DominoField::ScaleButton(Vec3 scale) {
  Tween(rotationButton->object).ScaleTo(scale, {.seconds = 0.2f, .ease = Ease::IN_OUT_QUAD});
}

void DominoField::FlipDomino() {
  if (!placedDomino) return;
  placedDomino->Flip();
  DominoFlipped.Raise();
}

void DominoPuzzle_Controller::Enabled() {
  fields = object->GetAllInChildren<DominoField>();
  for (const Ref<DominoField>& field : fields) {
    Listen(field->DominoPlaced, &DominoPuzzle_Controller::CheckIfWon);
    Listen(field->DominoFlipped, &DominoPuzzle_Controller::CheckIfWon);
  }
}

void DominoPuzzle_Controller::CheckIfWon() {
  for (size_t i = 1; i < fields.size(); ++i) {
    const Ref<Domino> left = fields[i - 1]->placedDomino;
    const Ref<Domino> right = fields[i]->placedDomino;
    // Tiles sun-moon and moon-star pass, as moon meets moon. With the second flipped to star-moon,
    // moon meets star and the door stays shut. A field without a tile fails both its pairs.
    if (!left || !right || left->symbolTwo != right->symbolOne) return;
  }
  door->LeverAction();
  solved.Run();
}

}  // namespace sirrel

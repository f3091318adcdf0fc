#pragma once

#include <string>
#include <vector>

#include "engine/scene/action.h"
#include "game/characters/input/touchable.h"
#include "game/world/draggable/draggable_object.h"
#include "game/world/lever/lever_action_move.h"

namespace sirrel {

/// A draggable tile with a symbol on each half. It stands upright until it lies in a field.
class Domino : public Behaviour {
 public:
  std::string symbolOne;
  std::string symbolTwo;
  /// The two children that show the halves.
  Ref<Object> leftSymbol;
  Ref<Object> rightSymbol;
  SETTINGS(symbolOne, symbolTwo, leftSymbol, rightSymbol)

  /// Swaps the symbols at once, while their pictures take half a second. Ignored until they have arrived.
  void Flip();

 private:
  void Enabled() override;
  void Rotate(const Interactive_DraggableObject::Slot& p) { TurnTo(p->object->LocalAngles()); }
  void ResetRotation() { TurnTo({0, 0, 90}); }
  void TurnTo(Vec3 angles);

  bool flipping = false;
};

/// The button that flips the tile of a field. Bind a canvas button's press to `OnTouched`.
class DominoRotationButton : public Behaviour, public ITouchable {
 public:
  Event<> Touched;

  void OnTouched() override { Touched.Raise(); }
  OPERATIONS(OnTouched)
};

/// A slot for one tile, whose flip button shows while a tile lies in it.
class DominoField : public Behaviour {
 public:
  Ref<DominoRotationButton> rotationButton;
  SETTINGS(rotationButton)

  /// Empty also while something that is no tile lies here.
  Ref<Domino> placedDomino;
  Event<Ref<Domino>> DominoPlaced;
  Event<Ref<Domino>> DominoRemoved;
  Event<> DominoFlipped;

 private:
  // Once: taken again at an enabling, while the button is shrunk away, it would be 0 and the button never come back.
  void Woken() override { rotationButtonStartScale = rotationButton->object->LocalScale(); }
  void Enabled() override;
  void ShowRotateButton(const Ref<Object>& g);
  void HideRotateButton();
  void ScaleButton(Vec3 scale);
  void FlipDomino();

  Vec3 rotationButtonStartScale;
};

/// Opens its door whenever the fields below it, in the order of the tree, hold a row whose touching halves match.
class DominoPuzzle_Controller : public Behaviour {
 public:
  Ref<LeverAction_Move> door;
  Action solved;
  SETTINGS(door, solved)

 private:
  void Enabled() override;
  void CheckIfWon();

  std::vector<Ref<DominoField>> fields;
};

}  // namespace sirrel

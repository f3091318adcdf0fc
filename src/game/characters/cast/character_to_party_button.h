#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// Turns a companion's figure into a party button, its own first child, and back.
class CharacterToPartyButton : public Behaviour {
 public:
  Ref<Object> characterToAnimate;
  SETTINGS(characterToAnimate)

  void AnimateToButton() { StartRoutine(_AnimatingToButton()); }
  void AnimateFromButton() { StartRoutine(_AnimatingFromButton()); }

 private:
  void Enabled() override;
  Routine _AnimatingToButton();
  Routine _AnimatingFromButton();
  Vec3 FigureOnScreen() const;

  Vec3 characterStartScale;
  Ref<Object> childButton;
  Vec3 childButtonStartScale;
  /// Local: its place in the party bar.
  Vec3 restingPlace;
};

}  // namespace sirrel

#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// Shows off the freed spirits' party button at its own object's place, until a tap sends the button to the HUD.
/// Its children are the words and pictures that go with it.
class Tutorial_ChildrenPartyButton : public Behaviour {
 public:
  Ref<Object> partyButton;
  SETTINGS(partyButton)
  OPERATIONS(ShowNewPartyButton)

  void ShowNewPartyButton() { StartRoutine(_Tutorial()); }

 private:
  void Enabled() override;
  Routine _Tutorial();
  void FadeChildren(float alpha, float seconds);
};

}  // namespace sirrel

#pragma once

#include "game/world/lever/lever_action.h"
#include "game/world/lever/rotate.h"
#include "game/world/party/progress_bar_radial.h"

namespace sirrel {

/// A wheel that the character has to keep turning until its ring is full; then it runs its action, once.
class Interactive_Winch : public Interactive {
 public:
  Ref<Lever_Action> leverAction;
  Ref<ProgressBar_Radial> bar;
  Ref<WorldObject_Rotate> wheel;
  SETTINGS(leverAction, bar, wheel)

  void InteractPlayableCharacter() override;
  void InteractPapageno() override {}
  void InteractSpirits() override;
  void OnReleased() override;
  void Lint() override;

 private:
  void OnEnableOverride() override;
  void Finish();
};

}  // namespace sirrel

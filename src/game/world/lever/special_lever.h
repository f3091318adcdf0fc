#pragma once

#include "game/world/lever/lever.h"

namespace sirrel {

/// A lever whose effect is out of sight, so the camera goes to show it. Meanwhile the character can neither move nor
/// be hurt.
class Level3_SpecialLever : public Interactive_Lever {
 public:
  /// From the start of the camera's pan to the action.
  float delay = 2.5f;
  Ref<Object> whereToMoveCamera;
  Ref<Object> whereToReturnCamera;
  SETTINGS(delay, whereToMoveCamera, whereToReturnCamera)

  void ActivateHandle() override;

 private:
  void PanTo(const Object& marker);
  Routine _StartSpecialLever();
};

}  // namespace sirrel

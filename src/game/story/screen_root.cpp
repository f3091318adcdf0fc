/*
 * Detaches its object from the parent on waking, and destroys it once that parent is gone.
 */
#include "game/story/screen_root.h"

namespace sirrel {

REGISTER(UI_ScreenRoot)

void UI_ScreenRoot::Woken() {
  carrier = object->Parent();
  object->SetParent(nullptr);
  object->SetLocalPosition({});
  object->SetLocalRotation({});
  object->SetLocalScale(Vec3{1});
}

void UI_ScreenRoot::FrameStep() {
  // An object woken without a parent goes at its first step.
  if (!carrier) object->Destroy();
}

}  // namespace sirrel

/*
 * Narrows what is handed down: alpha multiplies and flags only switch off, so groups nest.
 */
#include "engine/ui/canvas_group.h"

namespace sirrel {

REGISTER(CanvasGroup)

void CanvasGroup::HandDown(Inherited& inherited) const {
  inherited.alpha *= Clamp01(alpha);
  inherited.interactable &= interactable;
  inherited.blocksTouches &= blocksTouches;
}

}  // namespace sirrel

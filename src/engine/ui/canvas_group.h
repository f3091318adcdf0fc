#pragma once

#include "engine/ui/widget.h"

namespace sirrel {

/// Fades or deadens its object and all below it as one. What is transparent still takes fingers.
class CanvasGroup : public Widget {
 public:
  float alpha = 1;
  /// Off, buttons and fields take fingers but do nothing.
  bool interactable = true;
  /// Off, fingers pass through.
  bool blocksTouches = true;
  SETTINGS(alpha, interactable, blocksTouches)

  void HandDown(Inherited& inherited) const override;
};

}  // namespace sirrel

#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// Lets a template in the world bring a screen canvas along. As it wakes, its object leaves for the screen's origin,
/// out of reach of whatever moves, mirrors or tints its carrier; it still goes when the carrier does.
class UI_ScreenRoot : public Behaviour {
  void Woken() override;
  void FrameStep() override;

  Ref<Object> carrier;
};

}  // namespace sirrel

#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// What a lever, a winch or a solved puzzle sets going.
class Lever_Action : public Behaviour {
 public:
  virtual void LeverAction() = 0;
  OPERATIONS(LeverAction)
};

}  // namespace sirrel

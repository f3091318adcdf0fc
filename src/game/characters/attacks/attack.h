#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// A character's way of attacking.
class PlayableCharacter_Attack : public Behaviour {
 public:
  bool currentlyAttacking = false;
};

}  // namespace sirrel

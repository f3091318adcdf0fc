#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"

namespace sirrel {

/// A dropped rock that bursts when it lands.
class Level4_Puzzle_RockTeether : public Behaviour {
 public:
  /// Handed to it by the lever that dropped it.
  Template rockPiece;
};

}  // namespace sirrel

#pragma once

#include "engine/scene/template.h"
#include "game/world/interactive/interactive.h"

namespace sirrel {

/// The brace that holds up a leaning plank, which is the first child of the same parent. A touch breaks it.
class Interactive_BackPlank : public Interactive {
 public:
  /// A splinter, with a body.
  Template woodenPiece;
  SETTINGS(woodenPiece)

  void InteractPlayableCharacter() override;
  void InteractPapageno() override;
  void InteractSpirits() override;
};

/// The plank that falls once its brace is broken. It fades away when it is nearly down.
class Interactive_FrontPlank : public Behaviour {
 private:
  void FrameStep() override;
};

}  // namespace sirrel

#pragma once

#include "game/story/cutscene.h"

namespace sirrel {

/// Frees the spirits once the statue has its third stone.
class Cutscene_Level6_Children : public Cutscene {
 public:
  void StartCutscene();
};

}  // namespace sirrel

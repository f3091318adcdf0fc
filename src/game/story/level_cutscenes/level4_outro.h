#pragma once

#include "game/story/cutscene.h"

namespace sirrel {

/// The scenes that follow the Queen's two last puzzles.
class Cutscene_Level4_Outro : public Cutscene {
 public:
  /// 1 once the stools are solved, 2 once the machines are.
  static inline RunState<int> puzzleState;

  Event<> ShouldPlayEvilLaugh;

  static int ReturnStateOfPuzzle() { return puzzleState; }
};

}  // namespace sirrel

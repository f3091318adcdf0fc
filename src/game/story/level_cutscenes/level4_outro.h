#pragma once

#include "game/story/effects/queen_appears.h"
#include "game/story/level_cutscenes/level_cutscene.h"
#include "game/world/puzzles/machines.h"

namespace sirrel {

/// The scenes that follow the Queen's two last puzzles: the stools yield the Sirrel, and the machines the bells.
class Cutscene_Level4_Outro : public LevelCutscene {
 public:
  Cutscene_Level4_Outro() : LevelCutscene(4) {}

  Ref<Object> queen;
  Ref<Animation_QueenAppears> sirrelAppearAnim;
  /// Where the camera and the Queen go for the Sirrel.
  Ref<Object> sirrelCameraPos;
  Ref<Object> sirrelQueenPos;
  Ref<MachineController> machineController;
  /// The brew, and the steam in which it goes.
  Ref<Object> water;
  Ref<Particles> waterParticles;
  Ref<Object> bellsObject;
  Ref<Animation_QueenAppears> bellsAppearAnim;
  Ref<Animation_QueenAppears> queenAppearAnim;
  SETTINGS(queen, sirrelAppearAnim, sirrelCameraPos, sirrelQueenPos, machineController, water, waterParticles,
           bellsObject, bellsAppearAnim, queenAppearAnim)

  /// 1 once the stools are solved, 2 once the machines are.
  static inline RunState<int> puzzleState;

  Event<> ShouldPlayEvilLaugh;

  static int ReturnStateOfPuzzle() { return puzzleState; }
  void Lint() override;

 private:
  void HandleEnable() override;
  void SolvedStoolPuzzle();
  void SolvedFlaskPuzzle();
  Routine _SolvedStoolPuzzle();
  Routine _SolvedFlaskPuzzle();
  Routine _HandOver(Ref<Object> gift);
};

}  // namespace sirrel

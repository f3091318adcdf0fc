#pragma once

#include "engine/scene/behaviour.h"
#include "game/enemies/boss/serpent.h"
#include "game/enemies/boss/serpent_animation.h"
#include "game/enemies/boss/serpent_rush.h"

namespace sirrel {

/// Runs a fight with the serpent, in either arena: it begins when the character enters this trigger, and goes round a
/// cycle of salvo, beam and rush until the serpent is dead.
class BossFight_Level2_Behavior : public Behaviour {
 public:
  Ref<Serpent_Branch> branchSerpent;
  Ref<Serpent_Rush> rushSerpent;
  Ref<Object> playable;
  /// Closes the way back when the fight begins. Optional.
  Ref<Object> upwardBlocker;
  SETTINGS(branchSerpent, rushSerpent, playable, upwardBlocker)

  static inline Event<> BossFightStarted;
  static inline Event<> BossFightEnded;
  static inline Event<> FireballLoopDone;
  static inline Event<> FirebeamLoopDone;
  Event<> PreparingForBeam;
  Event<> PreparingForRush;

  /// A development aid: the serpent dies in the ordinary way.
  void KillSerpentDebug();
  /// Opens the fight: the rushing body roars and draws back, and the arena comes alive.
  void SerpentRushBack() { BossFightStarted.Raise(); }

 private:
  enum class AttackType { NONE, FIREBALL, FIREBEAM, RUSH };

  void Enabled() override;
  void TriggerEntered(Collider& other) override;

  void StartLoop();
  void StopLoop();
  void DecideAttack();
  AttackType NextInCycle();
  void AttackFinished();
  void ResetSerpentHit();
  Routine _FightLoop();
  Routine _FireballLoop();
  Routine _ShootBeam();
  Routine _RushAttack();

  Ref<AnimationController_Serpent_Bossfight_Main> branchSerpentAnim;
  AttackType previousChoice = AttackType::NONE;
  /// The attack that waits to be run.
  AttackType attackType = AttackType::NONE;
  int attackIndex = 0;
  bool serpentHit = false;
  bool attackAnimationFinished = false;
  bool fightLoopStarted = false;
  RoutineHandle _fightLoop;
};

}  // namespace sirrel

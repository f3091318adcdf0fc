#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/behaviour.h"

namespace sirrel {

/// The values of both bodies' animation parameter "state".
enum class SerpentState { HIDDEN = 0, OUT = 4, ATTACKING = 5, GOING = 6, DRAWING_BACK = 7, WAITING = 8 };

/// Stands between the rearing serpent and its animator: the fight's events become parameters, and the clips' events
/// become the fight's.
class AnimationController_Serpent_Bossfight_Main : public Behaviour {
 public:
  /// Shown only while the serpent is out of its lair.
  std::vector<Ref<Object>> disableWhileEmptyState;
  SETTINGS(disableWhileEmptyState)

  Event<> Appeared;
  Event<> Disappeared;
  Event<> ShouldFireFireball;
  Event<> ShouldStartBeam;
  Event<> ShouldDecideAttack;
  Event<> AttackAnimationFinished;
  Event<> SerpentHit;
  Event<> SerpentHitAnimationFinished;

  void InitiateFireballAttackAnimation() { InitiateAttack("fireball"); }
  void InitiateBeamAttackAnimation() { InitiateAttack("firebeam"); }

  void OnAppeared();
  void OnDisappeared();
  void OnShouldFireFireball() { ShouldFireFireball.Raise(); }
  void OnShouldStartBeam() { ShouldStartBeam.Raise(); }
  void OnShouldDecideAttack() { ShouldDecideAttack.Raise(); }
  void OnAttackAnimationFinished() { AttackAnimationFinished.Raise(); }
  void OnSerpentHitAnimationFinished() { SerpentHitAnimationFinished.Raise(); }
  void ResetHit();
  OPERATIONS(OnAppeared, OnDisappeared, OnShouldFireFireball, OnShouldStartBeam, OnShouldDecideAttack,
             OnAttackAnimationFinished, OnSerpentHitAnimationFinished, ResetHit)

 private:
  void Enabled() override;
  void SetState(SerpentState state);
  /// Into the lair or out of it.
  void TakeWay(SerpentState way);
  void InitiateAttack(std::string_view trigger);
  void StopAttack();
  void SetHit();
  void SetDeath();
};

/// The same for the rushing body.
class AnimationController_Serpent_Bossfight_Rush : public Behaviour {
 public:
  Ref<AnimationController_Serpent_Bossfight_Main> branchSerpentAnim;
  SoundClip roarClip;
  SETTINGS(branchSerpentAnim, roarClip)

  static inline Event<> RushAnimationStarted;
  static inline Event<> RushAnimationFinished;
  static inline Event<> RushBackAnimationStarted;
  static inline Event<> RushBackAnimationFinished;

  void RoarSound();
  void OnRoarDone();
  void OnRushAnimationStarted() { RushAnimationStarted.Raise(); }
  void OnRushAnimationFinished() { RushAnimationFinished.Raise(); }
  void OnRushBackAnimationStarted() { RushBackAnimationStarted.Raise(); }
  void OnRushBackAnimationFinished();
  OPERATIONS(RoarSound, OnRoarDone, OnRushAnimationStarted, OnRushAnimationFinished, OnRushBackAnimationStarted,
             OnRushBackAnimationFinished)

 private:
  void Enabled() override;
  void SetState(SerpentState state);
  Routine _WaitToRush();
  Routine _RushBackFromIdle();

  /// The other body is in its lair.
  bool pullInAnimationDone = false;
};

}  // namespace sirrel

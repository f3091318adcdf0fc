/*
 * Turns events of the fight and the serpent into animator parameters, and clip events back into
 * events for the fight. Both controllers steer their animator through the integer "state", and
 * Main adds triggers for attacks, hits and death. The two bodies take turns: Main's Disappeared
 * lets a waiting rush begin, and Rush's RushBackAnimationFinished leads Serpent_Branch to send the
 * first body out again.
 */
#include "game/enemies/boss/serpent_animation.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "game/characters/camera/camera_earthquake.h"
#include "game/enemies/boss/boss_fight.h"

namespace sirrel {
namespace {

using Main = AnimationController_Serpent_Bossfight_Main;
using Rush = AnimationController_Serpent_Bossfight_Rush;

}  // namespace

REGISTER(AnimationController_Serpent_Bossfight_Main)
REGISTER(AnimationController_Serpent_Bossfight_Rush)

void Main::Enabled() {
  SetState(SerpentState::HIDDEN);
  const Ref<Serpent_Branch> branchSerpent = GetInParents<Serpent_Branch>();
  Listen(branchSerpent->StartedHoleExit, [this] { TakeWay(SerpentState::OUT); });
  Listen(branchSerpent->StartedHoleEnter, [this] { TakeWay(SerpentState::GOING); });
  Listen(branchSerpent->DamageTaken, &Main::SetHit);
  Listen(BossFight_Level2_Behavior::FireballLoopDone, &Main::StopAttack);
  Listen(BossFight_Level2_Behavior::FirebeamLoopDone, &Main::StopAttack);
  Listen(BossFight_Level2_Behavior::BossFightEnded, &Main::SetDeath);
}

void Main::SetState(SerpentState state) {
  Get<Animator>()->SetInt("state", static_cast<int>(state));
  for (const Ref<Object>& shown : disableWhileEmptyState) shown->SetActive(state != SerpentState::HIDDEN);
}

void Main::TakeWay(SerpentState way) {
  // The fight waits for the ends of these clips, so they play whatever has stilled the figure.
  Get<Animator>()->SetEnabled(true);
  SetState(way);
}

void Main::InitiateAttack(std::string_view trigger) {
  Get<Animator>()->SetTrigger(trigger);
  SetState(SerpentState::ATTACKING);
}

void Main::StopAttack() {
  SetState(SerpentState::OUT);
  // Clears a trigger that the animator has not used yet, or it could start an attack clip after
  // the attack was called off.
  Get<Animator>()->ResetTrigger("fireball");
  Get<Animator>()->ResetTrigger("firebeam");
}

void Main::SetHit() {
  SerpentHit.Raise();
  Get<Animator>()->SetTrigger("hit_reaction");
}

void Main::ResetHit() {
  OnSerpentHitAnimationFinished();
  Get<Animator>()->ResetTrigger("hit_reaction");
}

void Main::SetDeath() {
  // Death can cut an attack clip short before the clip reports its own end. Raising the event here
  // still lets its listeners finish, such as Serpent_Branch, which clears shootingBeam on it.
  OnAttackAnimationFinished();
  Get<Animator>()->SetTrigger("death");
}

void Main::OnAppeared() {
  object->Parent()->Get<BoxCollider>()->SetEnabled(true);
  Appeared.Raise();
}

void Main::OnDisappeared() {
  SetState(SerpentState::HIDDEN);
  object->Parent()->Get<BoxCollider>()->SetEnabled(false);
  Disappeared.Raise();
}

void Rush::Enabled() {
  SetState(SerpentState::WAITING);
  const Ref<Serpent_Rush> rushSerpent = GetInParents<Serpent_Rush>();
  Listen(BossFight_Level2_Behavior::BossFightStarted, [this] { SetState(SerpentState::DRAWING_BACK); });
  Listen(rushSerpent->RushBackStarted, [this] { SetState(SerpentState::DRAWING_BACK); });
  Listen(rushSerpent->RushStarted, [this] { StartRoutine(_WaitToRush()); });
  Listen(branchSerpentAnim->Disappeared, [this] { pullInAnimationDone = true; });
}

void Rush::SetState(SerpentState state) { Get<Animator>()->SetInt("state", static_cast<int>(state)); }

// Polls a flag instead of waiting for the event itself, so it does not matter whether Disappeared
// comes before or after RushStarted.
Routine Rush::_WaitToRush() {
  while (!pullInAnimationDone) co_await NextFrame();
  // This shake has no end of its own; OnRushBackAnimationFinished stops it.
  Camera_Earthquake::InitiateEarthquake(Vec3{0.1f}, kInfinity);
  SetState(SerpentState::GOING);
  co_await _RushBackFromIdle();
}

// GOING is held for 0.1 s, then DRAWING_BACK takes its place without waiting for a clip event.
Routine Rush::_RushBackFromIdle() {
  co_await Seconds(0.1f);
  SetState(SerpentState::DRAWING_BACK);
}

void Rush::RoarSound() {
  const Ref<SoundSource> aSource = Get<SoundSource>();
  aSource->volume = 0.6f;
  aSource->Play(roarClip);
}

void Rush::OnRoarDone() { GetInParents<Serpent_Rush>()->RushBack(); }

void Rush::OnRushBackAnimationFinished() {
  SetState(SerpentState::HIDDEN);
  Camera_Earthquake::StopEarthquake();
  // Cleared before the event is raised, because listeners bring the other body out on it, and the
  // next rush must wait for a new dive.
  pullInAnimationDone = false;
  RushBackAnimationFinished.Raise();
}

}  // namespace sirrel

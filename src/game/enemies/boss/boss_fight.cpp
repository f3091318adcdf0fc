#include "game/enemies/boss/boss_fight.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/world/contact.h"

namespace sirrel {
namespace {

constexpr int kShotsInSalvo = 5;
/// A beam, its wind-up included, lasts this many beats; a hit is noticed between two of them.
constexpr int kBeamBeats = 41;
constexpr float kBeamBeatSeconds = 0.1f;

}  // namespace

REGISTER(BossFight_Level2_Behavior)

void BossFight_Level2_Behavior::Enabled() {
  branchSerpentAnim = branchSerpent->GetInChildren<AnimationController_Serpent_Bossfight_Main>(Search::ALL);
  Listen(branchSerpent->SerpentDied, &BossFight_Level2_Behavior::StopLoop);
  Listen(branchSerpentAnim->Appeared, &BossFight_Level2_Behavior::StartLoop);
  Listen(branchSerpentAnim->Appeared, &BossFight_Level2_Behavior::AttackFinished);
  Listen(branchSerpentAnim->AttackAnimationFinished, &BossFight_Level2_Behavior::AttackFinished);
  Listen(branchSerpentAnim->ShouldDecideAttack, &BossFight_Level2_Behavior::DecideAttack);
  Listen(branchSerpentAnim->SerpentHit, [this] { serpentHit = true; });
  Listen(branchSerpentAnim->SerpentHitAnimationFinished, &BossFight_Level2_Behavior::ResetSerpentHit);
}

void BossFight_Level2_Behavior::TriggerEntered(Collider& other) {
  if (!IsCharacter(other)) return;
  if (upwardBlocker) upwardBlocker->SetActive(true);
  SerpentRushBack();
  Get<BoxCollider>()->SetEnabled(false);
}

void BossFight_Level2_Behavior::KillSerpentDebug() {
  branchSerpent->health = 1;
  branchSerpent->TakeDamage(1);
}

void BossFight_Level2_Behavior::StartLoop() {
  if (!std::exchange(fightLoopStarted, true)) _fightLoop = StartRoutine(_FightLoop());
}

void BossFight_Level2_Behavior::StopLoop() {
  // And with it the attack under way: a beam would end itself once more after this end has put it out, and bring
  // the red glare back for a moment.
  _fightLoop.Kill();
  FirebeamLoopDone.Raise();
  FireballLoopDone.Raise();
  BossFightEnded.Raise();
}

void BossFight_Level2_Behavior::DecideAttack() {
  attackAnimationFinished = false;
  attackType = NextInCycle();
  // Only a rush reaches someone who hides behind the serpent.
  if (playable->Position().x <= branchSerpent->Position().x) attackType = AttackType::RUSH;
  previousChoice = attackType;
}

/// Three salvoes at first and two in later rounds, then beam and rush in either order.
BossFight_Level2_Behavior::AttackType BossFight_Level2_Behavior::NextInCycle() {
  const int place = attackIndex;
  attackIndex = attackIndex % 4 + 1;
  if (place < 3) return AttackType::FIREBALL;
  const bool beam = place == 3 ? Chance().Below(0, 2) == 0 : previousChoice == AttackType::RUSH;
  return beam ? AttackType::FIREBEAM : AttackType::RUSH;
}

void BossFight_Level2_Behavior::AttackFinished() {
  attackAnimationFinished = true;
  attackType = AttackType::NONE;
}

void BossFight_Level2_Behavior::ResetSerpentHit() {
  AttackFinished();
  serpentHit = false;
}

Routine BossFight_Level2_Behavior::_FightLoop() {
  while (true) {
    co_await NextFrame();
    if (serpentHit) continue;
    if (attackType == AttackType::FIREBALL) {
      co_await _FireballLoop();
    } else if (attackType == AttackType::FIREBEAM) {
      PreparingForBeam.Raise();
      co_await _ShootBeam();
    } else if (attackType == AttackType::RUSH) {
      PreparingForRush.Raise();
      co_await _RushAttack();
    }
  }
}

Routine BossFight_Level2_Behavior::_FireballLoop() {
  for (int shot = 0; shot < kShotsInSalvo && !serpentHit; ++shot) {
    attackAnimationFinished = false;
    branchSerpentAnim->InitiateFireballAttackAnimation();
    while (!attackAnimationFinished && !serpentHit) co_await NextFrame();
  }
  FireballLoopDone.Raise();
}

Routine BossFight_Level2_Behavior::_ShootBeam() {
  branchSerpentAnim->InitiateBeamAttackAnimation();
  for (int beat = 0; beat < kBeamBeats && !serpentHit; ++beat) co_await Seconds(kBeamBeatSeconds);
  FirebeamLoopDone.Raise();
  branchSerpent->StopBeam();
  while (!attackAnimationFinished && !serpentHit) co_await NextFrame();
}

Routine BossFight_Level2_Behavior::_RushAttack() {
  co_await Seconds(1);
  rushSerpent->Rush();
  while (!attackAnimationFinished) co_await NextFrame();
}

}  // namespace sirrel

/*
 * Sets out amplifiers during the cavern fight and places the serpent's rush. A routine puts down
 * one amplifier at a time, and goes on only when it has been collected and the ladies have fired a
 * serpent attack. Apart from that, each disappearance reported by the branch lines the rush up
 * with the ladies.
 */
#include "game/enemies/arena_devices/cavern_fight.h"

#include "engine/core/random.h"
#include "engine/particles/particles.h"
#include "game/characters/pickups/amplifier.h"
#include "game/enemies/boss/boss_fight.h"

namespace sirrel {

REGISTER(BossFight_Level3_Behavior)

void BossFight_Level3_Behavior::Woken() {
  Listen(BossFight_Level2_Behavior::BossFightStarted, &BossFight_Level3_Behavior::StartSpawningAmplifiers);
  Listen(BossFight_Level2_Behavior::BossFightEnded, [this] { spawning = false; });
  Listen(branchAnim->Disappeared, &BossFight_Level3_Behavior::SetRushSerpentToRandomPosition);
  Listen(ladiesAttack->SerpentAttackFired, [this] { canSpawnNext = true; });
}

void BossFight_Level3_Behavior::StartSpawningAmplifiers() {
  spawning = true;
  StartRoutine(_PlaceAmplifiers());
}

Routine BossFight_Level3_Behavior::_PlaceAmplifiers() {
  // The end of the fight is looked at before each wait only, so one that is waiting still places its amplifier.
  while (spawning) {
    waitingToBeCollected = true;
    // Both flags are reset before the wait, so a serpent attack fired during those 10 to 13
    // seconds already counts towards the next amplifier.
    canSpawnNext = false;
    co_await Seconds(Chance().Between(10, 13));
    const Vec3 place{Chance().Between(minX->Position().x, maxX->Position().x),
                     Chance().Between(minY->Position().y, maxY->Position().y), 0};
    const auto amplifier = attackAmplfier.Spawn({.at = place})->Get<Collectable_LadiesArrowAmplifier>();
    // Subscribed anew for each amplifier, as the event belongs to the one just spawned.
    Listen(amplifier->AmplifierCollected, [this] { waitingToBeCollected = false; });
    while (waitingToBeCollected || !canSpawnNext) co_await NextFrame();
  }
}

void BossFight_Level3_Behavior::SetRushSerpentToRandomPosition() {
  // The ladies' x at this moment; the rush does not follow them afterwards.
  const float x = ladies->Position().x;
  rushSerpent->SetLocalAngles(rushSerpent->LocalAngles().WithZ(90));
  rushSerpent->SetPosition({x, Position().y, rushSerpent->Position().z});
  rushSerpent->Parent()->SetPosition(rushSerpent->Parent()->Position().WithZ(-3));
  // Only x changes, so the particles keep their own height and depth.
  rushParticles->object->SetPosition(rushParticles->Position().WithX(x));
  rushParticles->Play();
}

}  // namespace sirrel

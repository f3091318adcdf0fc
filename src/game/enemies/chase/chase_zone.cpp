/*
 * Sorts whatever enters the zone into hero or serpent: the hero's entry is announced through
 * static events, while the serpent's acts directly on the serpent that entered.
 */
#include "game/enemies/chase/chase_zone.h"

#include "engine/physics/collider.h"
#include "game/characters/locomotion/jumping.h"
#include "game/characters/locomotion/running.h"
#include "game/enemies/chase/chase_serpent.h"
#include "game/world/contact.h"

namespace sirrel {

REGISTER(SerpentChase_BehaviorChanger)

void SerpentChase_BehaviorChanger::TriggerEntered(Collider& other) {
  if (IsCharacter(other)) {
    if (startChase) {
      OnStartChase(*other.object);
    } else if (fireball) {
      FireFireball.Raise();
    } else if (reachEnd) {
      ReachEnd.Raise();
    }
  } else if (other.HasTag("Serpent")) {
    const Ref<SerpentChase_SerpentBehavior> serpent = other.Get<SerpentChase_SerpentBehavior>();
    // With both flags set, the climb begins and Stop ends it at once, so the serpent just stands.
    if (changeY) serpent->ChangeYPosition(yTo);
    if (stopSerpent) serpent->Stop();
  }
}

void SerpentChase_BehaviorChanger::OnStartChase(Object& hero) {
  PlayableCharacter_Running::StopMovement();
  StartRoutine(_WaitForChase(&hero));
}

Routine SerpentChase_BehaviorChanger::_WaitForChase(Ref<Object> hero) {
  const Ref<PlayableCharacter_Jumping> legs = hero->GetInChildren<PlayableCharacter_Jumping>();
  co_await Seconds(1);
  do {
    // Waits at least one frame after the 1 s pause, then until the hero is on the ground and
    // neither jumping nor ducking.
    co_await NextFrame();
  } while (!legs->grounded || legs->jumping || legs->ducking);
  StartChase.Raise();
  object->SetActive(false);
}

}  // namespace sirrel

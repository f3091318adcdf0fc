/*
 * Runs one lesson in a trigger zone and tells the hints about it through events. Entry raises the
 * start event and arms what ends this kind of lesson: a pointer press, a touched object, a raised
 * shield or the exit itself. Leaving drops the touch and pointer waits and raises the fade event.
 * The end of a lesson raises the shared event with the zone as its argument, and for every kind
 * but the pointer press it also hides the zone.
 */
#include "game/extras/tutorial/tutorial_activator.h"

#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "game/characters/playable_character.h"
#include "game/characters/shield/shield.h"
#include "game/game_state/game_progress.h"
#include "game/world/contact.h"
#include "game/world/interactive/interactive.h"

namespace sirrel {
namespace {

constexpr std::string_view kEnemyRoutine = "enemyTutorial";

}  // namespace

REGISTER(TutorialActivator)

void TutorialActivator::Enabled() {
  // Exits are ignored while the zone is inactive, so a count from before it was hidden could be
  // stale.
  insideColliders = 0;
  Listen(PlayableCharacter::PlayableInstanceSet, &TutorialActivator::CheckPlayablePosition);
}

void TutorialActivator::CheckPlayablePosition(PlayableCharacter& pc) {
  // A zone at x 40 goes away for a character set at 55, who is already past it, and stays for one
  // set at 30.
  if (pc.Position().x >= Position().x) object->SetActive(false);
}

void TutorialActivator::TriggerEntered(Collider& other) {
  if (!IsCharacter(other) || !object->IsActive()) return;
  ++insideColliders;
  if (type == TutorialType::TRIGGER) {
    // The children switched on below can touch the character too and report further entries; only
    // the first one announces the lesson.
    if (insideColliders > 1) return;
    SetChildrenActive(true);
  }
  ShouldActivateTutorial.Raise();
  if (type == TutorialType::SHIELD) {
    AwaitShield();
  } else if (type == TutorialType::INTERACTIVE) {
    // Every further collider comes through here again, so the old listener goes first.
    Unsubscribe(Interactive::InteractiveTouched);
    Listen(Interactive::InteractiveTouched, &TutorialActivator::OnShouldDeactivateTutorial);
  } else if (type == TutorialType::ENEMY) {
    Routines::KillTagged(kEnemyRoutine);
    StartRoutine(_WaitToDeactivateEnemyTouch(), kEnemyRoutine);
  }
}

void TutorialActivator::TriggerExited(Collider& other) {
  // Hiding the zone reports an exit too.
  if (!IsCharacter(other) || !object->IsActive() || --insideColliders > 0) return;
  SetChildrenActive(false);
  // This comes before the leaving event below: the panel is then already closing and ignores the
  // plain fade, which would replace the one that deactivates it.
  if (type == TutorialType::TRIGGER) OnShouldDeactivateTutorial();
  if (type == TutorialType::ENEMY) Routines::KillTagged(kEnemyRoutine);
  Unsubscribe(Interactive::InteractiveTouched);
  ShouldDecolorize.Raise();
}

void TutorialActivator::OnShouldDeactivateTutorial() {
  Data_GameProgress::SetTaminoShieldEnabled();
  if (type == TutorialType::SHIELD) Time::SetScale(1);
  ShouldDeactivateTutorial.Raise(*this);
  object->SetActive(false);
}

void TutorialActivator::AwaitShield() {
  const Ref<Tamino_Shield> ring = shield ? shield->Get<Tamino_Shield>() : FindComponent<Tamino_Shield>(Search::ALL);
  // The shield hides again at once unless the hero has been given it.
  Data_GameProgress::SetTaminoShieldEnabled();
  ring->object->SetActive(true);
  // Stopped time never ends a cool-down, so a shield that cannot be raised now never could be.
  if (!ring->IsRunning() || !ring->canActivate) return OnShouldDeactivateTutorial();
  Time::SetScale(0);
  Unsubscribe(Tamino_Shield::ShieldActivated);
  Listen(Tamino_Shield::ShieldActivated, &TutorialActivator::OnShouldDeactivateTutorial);
}

void TutorialActivator::SetChildrenActive(bool active) {
  for (const Ref<Object>& child : object->Children()) {
    if (child->Get<Collider>()) child->SetActive(active);
  }
}

Routine TutorialActivator::_WaitToDeactivateEnemyTouch() {
  co_await Until(Input::PointerPressed);
  // Leaving the zone during these two seconds kills the routine, and the lesson does not count as
  // over.
  co_await Seconds(2);
  ShouldDeactivateTutorial.Raise(*this);
}

}  // namespace sirrel

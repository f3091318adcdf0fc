#include "game/extras/tutorial/tutorial_activator.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "game/game_state/game_progress.h"

namespace sirrel {
namespace {

constexpr std::string_view kEnemyRoutine = "enemyTutorial";

}  // namespace

REGISTER(TutorialActivator)

void TutorialActivator::Enabled() { insideColliders = 0; }

void TutorialActivator::CheckPlayablePosition(Vec3 character) {
  if (character.x >= Position().x) object->SetActive(false);
}

void TutorialActivator::TriggerEntered(Collider& other) {
  if (!other.HasTag("PlayableCharacter") || !object->IsActive()) return;
  ++insideColliders;
  if (type == TutorialType::TRIGGER) {
    if (insideColliders > 1) return;
    SetChildrenActive(true);
  }
  ShouldActivateTutorial.Raise();
  if (type == TutorialType::ENEMY) {
    Routines::KillTagged(kEnemyRoutine);
    StartRoutine(_WaitToDeactivateEnemyTouch(), kEnemyRoutine);
  }
}

void TutorialActivator::TriggerExited(Collider& other) {
  // Hiding the zone reports an exit too.
  if (!other.HasTag("PlayableCharacter") || !object->IsActive() || --insideColliders > 0) return;
  SetChildrenActive(false);
  if (type == TutorialType::TRIGGER) OnShouldDeactivateTutorial();
  if (type == TutorialType::ENEMY) Routines::KillTagged(kEnemyRoutine);
  ShouldDecolorize.Raise();
}

void TutorialActivator::OnShouldDeactivateTutorial() {
  Data_GameProgress::SetTaminoShieldEnabled();
  if (type == TutorialType::SHIELD) Time::SetScale(1);
  ShouldDeactivateTutorial.Raise(*this);
  object->SetActive(false);
}

void TutorialActivator::SetChildrenActive(bool active) {
  for (const Ref<Object>& child : object->Children()) {
    if (child->Get<Collider>()) child->SetActive(active);
  }
}

Routine TutorialActivator::_WaitToDeactivateEnemyTouch() {
  co_await Until(Input::PointerPressed);
  co_await Seconds(2);
  ShouldDeactivateTutorial.Raise(*this);
}

}  // namespace sirrel

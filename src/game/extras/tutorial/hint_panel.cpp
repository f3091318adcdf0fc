/*
 * Shows and hides hints by fading them. A panel follows its zone's events: entering fades it in,
 * leaving fades it out but keeps it ready, and the end of the lesson fades it out and deactivates
 * it. A separate trigger fades a list of objects itself, and a third behaviour sets a group's
 * alpha from the control scheme.
 */
#include "game/extras/tutorial/hint_panel.h"

#include "engine/audio/sound_source.h"
#include "engine/ui/canvas_group.h"
#include "game/characters/input/input_system.h"
#include "game/world/contact.h"

namespace sirrel {

REGISTER(Tutorial_FromActivator)
REGISTER(Tutorial_Shield)
REGISTER(UI_ControlSystemDependantTutorial)

void Tutorial_FromActivator::Enabled() {
  // Left true from an earlier closing, this would make Fade refuse every request.
  closing = false;
  Tween().FadeTo(0, {.seconds = 0.01f, .ease = Ease::IN_OUT_QUAD});
  Listen(tActivator->ShouldActivateTutorial, &Tutorial_FromActivator::FadeIn);
  Listen(tActivator->ShouldDecolorize, &Tutorial_FromActivator::OnlyFadeOut);
  Listen(TutorialActivator::ShouldDeactivateTutorial, &Tutorial_FromActivator::FadeOut);
}

void Tutorial_FromActivator::FadeOut(TutorialActivator& zone) {
  // A panel already closing would stay half seen for good if another lesson's end stopped its last fade.
  if (closing) return;
  Tween().Stop("fader");
  if (tActivator != &zone) return;
  Fade(0, [this] { object->SetActive(false); });
  // Set only after the call, because Fade returns at once when this is true and the closing fade
  // would never start.
  closing = true;
}

void Tutorial_FromActivator::Fade(float alpha, std::function<void()> done) {
  // A movement zone's leaving would stop the closing fade, and the panel would stay on for good.
  if (closing) return;
  // The sound is optional and belongs to fading in; a quick return does not restart it while it
  // still plays.
  if (const Ref<SoundSource> chime = Get<SoundSource>(); chime && alpha > 0 && !chime->IsPlaying()) chime->Play();
  Tween().Stop("fader");
  Tween().FadeTo(
      alpha, {.seconds = 0.5f, .ease = Ease::IN_OUT_QUAD, .realTime = true, .name = "fader", .done = std::move(done)});
}

void Tutorial_Shield::TriggerEntered(Collider& other) {
  if (IsCharacter(other) && ++insideColliders == 1) Fade(fadeTo);
}

void Tutorial_Shield::TriggerExited(Collider& other) {
  // With two colliders inside, the first exit leaves 1 and returns, and the second leaves 0 and
  // ends the stay.
  if (!IsCharacter(other) || --insideColliders > 0) return;
  Fade(0);
  object->SetActive(false);
}

void Tutorial_Shield::Fade(float alpha) {
  for (const Ref<Object>& each : uiObjects) {
    if (each) Tween(each).FadeTo(alpha, {.seconds = 0.5f, .ease = Ease::IN_OUT_QUAD});
  }
}

void UI_ControlSystemDependantTutorial::Enabled() {
  Listen(InputSystem::UpdatedControlSystem, &UI_ControlSystemDependantTutorial::FollowScheme);
  FollowScheme();
}

void UI_ControlSystemDependantTutorial::FollowScheme() {
  const bool buttons = InputSystem::GetControlType() == InputSystem::InputControlTypes::BUTTONS;
  if (const Ref<CanvasGroup> group = Get<CanvasGroup>()) group->alpha = buttons ? 0 : 1;
}

}  // namespace sirrel

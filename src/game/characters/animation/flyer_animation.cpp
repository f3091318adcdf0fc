/*
 * Turns game events into animator flags and triggers for two flying figures. The shared base keeps
 * the three flight flags in step with movement and touches, and passes on damage and death. The
 * derived controllers run the base's setup first, then add their own handling of attacks and
 * released axes. One polls its attack each frame, while the other switches the same flag by
 * events.
 */
#include "game/characters/animation/flyer_animation.h"

#include "engine/animation/animator.h"
#include "engine/core/strings.h"
#include "game/characters/animation/queen_hand.h"
#include "game/characters/attacks/magic_attack.h"
#include "game/characters/input/input_system.h"
#include "game/characters/playable_character.h"
#include "game/game_state/hud/health_bar.h"
#include "game/world/draggable/draggable_object.h"

namespace sirrel {
namespace {

bool UsesButtons() { return InputSystem::GetControlType() == InputSystem::InputControlTypes::BUTTONS; }

}  // namespace

REGISTER(AnimationController_Ladies)
REGISTER(AnimationController_Queen)

void FlyerAnimation::Enabled() {
  anim = Get<Animator>();
  Listen(PlayableCharacter_Flying::ChangedMovement, &FlyerAnimation::ChangeFlight);
  Listen(Input_Controller::HorizontalTouchAdded, [this] { noHorizontalTouches = false; });
  Listen(Input_Controller::TouchInformationRemoved, [this](const Input_Controller::Touch& ti) {
    // Lifting another kind of touch leaves the flight as it is.
    if (!Contains(ti->type, "horizontal")) return;
    SetFlight(false, false, false);
    noHorizontalTouches = true;
  });
  Listen(Input_Controller::Swiped, [this](const std::string& dir, const Input_Controller::Touch& /*ti*/) {
    // Raises one flag and lowers none; that is left to the next SetFlight. A direction other than
    // "up" counts as down.
    if (UsesButtons()) anim->SetBool(dir == "up" ? "FlyUp" : "FlyDown", true);
  });
  Listen(UI_HealthBar::PlayerTakenDamage, [this] { anim->SetTrigger("Hurt"); });
  Listen(PlayableCharacter::PlayableCharacterDeath, [this] { anim->SetTrigger("Dead"); });
}

void FlyerAnimation::SetFlight(bool side, bool up, bool down) {
  anim->SetBool("FlySide", side);
  anim->SetBool("FlyUp", up);
  anim->SetBool("FlyDown", down);
}

void FlyerAnimation::ChangeFlight(float x, float y) {
  // Without buttons, a change that arrives after the touch was lifted would set the flags again,
  // so it is ignored until a new horizontal touch.
  if (!UsesButtons() && noHorizontalTouches) return;
  // The direction, not the body's velocity: that is still the last step's, and no further word may come.
  SetFlight(x != 0, x == 0 && y > 0, x == 0 && y < 0);
}

void AnimationController_Ladies::Enabled() {
  // Must come first, as it fetches the animator that the handlers below use.
  FlyerAnimation::Enabled();
  pc_attack = object->Parent()->GetInChildren<PlayableCharacter_Attack>();
  Listen(flying->Grounded, [this] { anim->SetBool("Grounded", true); });
  Listen(Input_Controller::ReleasedAxisButtons, [this] {
    const bool climbs = *Input_Controller::yAxis != 0;
    // A release can only clear flags. With xAxis 0 and yAxis 1, FlySide goes off, and FlyUp stays
    // only if it was already on.
    SetFlight(*Input_Controller::xAxis != 0 && anim->Bool("FlySide"), climbs && anim->Bool("FlyUp"),
              climbs && anim->Bool("FlyDown"));
  });
}

void AnimationController_Ladies::FrameStep() { anim->SetBool("Attacking", pc_attack->currentlyAttacking); }

void AnimationController_Queen::Enabled() {
  FlyerAnimation::Enabled();
  // Bolts and drags share this flag without counting, so the latest event decides.
  const auto reachOut = [this] { anim->SetBool("Attacking", true); };
  const auto relax = [this] { anim->SetBool("Attacking", false); };
  Listen(object->Parent()->GetInChildren<PlayableCharacter_Attack_Queen>()->StartedMagicAttack, reachOut);
  Listen(Animation_Queen_Hand::FinishedThrowingAnimation, relax);
  Listen(Interactive_DraggableObject::DragStartedStatic, reachOut);
  Listen(Interactive_DraggableObject::DragEndedStatic, relax);
  // Clears the whole flight, whatever the axes still hold, unlike the ladies' handler.
  Listen(Input_Controller::ReleasedAxisButtons, [this] { SetFlight(false, false, false); });
}

}  // namespace sirrel

/*
 * Shows arrows above the finger on the joystick and lights those it is pushed towards. Touch
 * events from `Input_Controller` show and hide them, its axes colour them, and the end of running
 * or flying hides them too. The current character decides whether two or four appear.
 */
#include "game/characters/input/horizontal_controller.h"

#include "engine/core/strings.h"
#include "engine/ui/image.h"
#include "game/characters/locomotion/flying.h"
#include "game/characters/locomotion/running.h"
#include "game/characters/playable_character.h"
#include "game/story/cutscene.h"

namespace sirrel {
namespace {

constexpr float kAboveFinger = 100;
constexpr float kLightsAbove = 0.1f;

}  // namespace

REGISTER(Input_HorizontalController)

void Input_HorizontalController::Woken() {
  rightImage = object->Child(0)->Get<Image>();
  leftImage = object->Child(1)->Get<Image>();
  upImage = object->Child(2)->Get<Image>();
  downImage = object->Child(3)->Get<Image>();
  controller = GetInParents<Input_Controller>();
  HideImages();
}

void Input_HorizontalController::Enabled() {
  Listen(PlayableCharacter::PlayableInstanceSet, &Input_HorizontalController::CheckName);
  Listen(Input_Controller::HorizontalTouchAdded, &Input_HorizontalController::EnableImages);
  Listen(Input_Controller::TouchInformationRemoved, &Input_HorizontalController::CheckIfHorizontalRemoved);
  Listen(controller->HorizontalTouchUpdated, &Input_HorizontalController::CheckImageChange);
  Listen(PlayableCharacter_Running::StoppedMovement, &Input_HorizontalController::DisableImages);
  Listen(PlayableCharacter_Flying::StoppedFlying, &Input_HorizontalController::DisableImages);
  // Without a hint, `horizontalControllerDisabled` stays false and the arrows are always coloured
  // by the axes.
  if (!runningTutorial) return;
  Listen(runningTutorial->tActivator->ShouldActivateTutorial, [this] { horizontalControllerDisabled = true; });
  Listen(TutorialActivator::ShouldDeactivateTutorial, [this] { horizontalControllerDisabled = false; });
}

void Input_HorizontalController::FrameStep() {
  // Only the height follows: a finger at y 300 puts the arrows at 400, while x stays.
  if (currentTouchInfo) object->SetPosition(Position().WithY(currentTouchInfo->lp.y + kAboveFinger));
}

void Input_HorizontalController::CheckName(const PlayableCharacter& pc) {
  // Flyers are told by the name of their object, so renaming one would leave it with only the side
  // arrows.
  onlyHorizontal = !Contains(pc.object->name, "Ladies") && !Contains(pc.object->name, "Queen");
}

void Input_HorizontalController::EnableImages(const Input_Controller::Touch& ti) {
  const bool mayMove = onlyHorizontal ? *PlayableCharacter_Running::canMove : *PlayableCharacter_Flying::canFly;
  if (Cutscene::cutsceneActive || !mayMove || ti->standIn) return;
  currentTouchInfo = ti;
  // Moves the arrows to the new finger before they are switched on, or they could be drawn at the
  // height of the last one.
  FrameStep();
  for (const Ref<Image>& image : {leftImage, rightImage}) image->SetEnabled(true);
  for (const Ref<Image>& image : {upImage, downImage}) image->SetEnabled(!onlyHorizontal);
}

void Input_HorizontalController::CheckImageChange(float x, float y) {
  if (horizontalControllerDisabled) {
    // Made transparent but left enabled, so that the first axis update after the hint brings them
    // back.
    leftImage->color = rightImage->color = kWhite.WithAlpha(0);
    return;
  }
  // Left and down pass the negated axis, so one threshold serves all four: an x of -0.5 leaves the
  // right arrow inactive and lights the left.
  const auto colorFor = [this](float push) { return push > kLightsAbove ? activeColor : inactiveColor; };
  rightImage->color = colorFor(x);
  leftImage->color = colorFor(-x);
  upImage->color = colorFor(y);
  downImage->color = colorFor(-y);
}

void Input_HorizontalController::CheckIfHorizontalRemoved(const Input_Controller::Touch& ti) {
  // Every released touch arrives here, also a swipe or a tap made while the joystick is held.
  if (ti->type == "horizontal") HideImages();
}

void Input_HorizontalController::DisableImages() {
  currentTouchInfo = nullptr;
  HideImages();
}

void Input_HorizontalController::HideImages() {
  for (const Ref<Image>& image : {rightImage, leftImage, upImage, downImage}) {
    image->color = inactiveColor;
    image->SetEnabled(false);
  }
}

}  // namespace sirrel

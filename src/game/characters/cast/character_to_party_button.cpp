/*
 * Two routines turn a figure in the world into its button and back, in beats of half a second. The
 * button appears and vanishes where the figure stands on the screen, and travels between there and
 * its resting place.
 */
#include "game/characters/cast/character_to_party_button.h"

#include "engine/graphics/camera.h"

namespace sirrel {
namespace {

constexpr float kBeat = 0.5f;

TweenOptions Beat(bool local = false) { return {.seconds = kBeat, .ease = Ease::IN_OUT_QUAD, .local = local}; }

}  // namespace

REGISTER(CharacterToPartyButton)

void CharacterToPartyButton::Enabled() {
  if (characterToAnimate) characterStartScale = characterToAnimate->LocalScale();
  childButton = object->Child(0);
  childButtonStartScale = childButton->LocalScale();
  restingPlace = childButton->LocalPosition();
}

Routine CharacterToPartyButton::_AnimatingToButton() {
  Tween(characterToAnimate).ScaleTo(Vec3{0}, Beat());
  co_await Seconds(kBeat);
  childButton->SetActive(true);
  childButton->SetLocalScale(Vec3{0});
  childButton->SetPosition(FigureOnScreen());
  Tween(childButton).ScaleTo(childButtonStartScale, Beat());
  co_await Seconds(kBeat);
  // Local, as `restingPlace` was saved from the local position.
  Tween(childButton).MoveTo(restingPlace, Beat(true));
}

Routine CharacterToPartyButton::_AnimatingFromButton() {
  Tween(childButton).MoveTo(FigureOnScreen(), Beat());
  Tween(childButton).ScaleTo(Vec3{0}, Beat());
  co_await Seconds(kBeat);
  childButton->SetActive(false);
  characterToAnimate->SetActive(true);
  // Set to nothing in the same step that shows the figure, so that it isn't drawn at full size
  // before it grows.
  characterToAnimate->SetLocalScale(Vec3{0});
  Tween(characterToAnimate).ScaleTo(characterStartScale, Beat());
}

Vec3 CharacterToPartyButton::FigureOnScreen() const {
  // Keeps the button's own depth, as the figure gives only x and y.
  return {Camera::Main()->WorldToScreen(characterToAnimate->Position().XY()), childButton->Position().z};
}

}  // namespace sirrel

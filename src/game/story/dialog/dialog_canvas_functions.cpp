/*
 * A small state machine drives the bubble: showing or hiding it only sets `animationState`, and
 * `FrameStep` then plays the matching curves until `Rest` fixes the final pose and goes idle. Both
 * animations share one timer. Visibility is read from the holder's scale, not from the state or
 * the opacity.
 */
#include "game/story/dialog/dialog_canvas_functions.h"

#include "engine/core/strings.h"
#include "engine/ui/canvas_group.h"

namespace sirrel {

REGISTER(DialogCanvasFunctions)

bool DialogCanvasFunctions::Present(const std::string& character, const std::string& line, int fontSize) {
  if (!Contains(object->name, character)) {
    Dismiss();
    return false;
  }
  textBox->size = fontSize;
  ShowThisBubbleWithText(line);
  return true;
}

void DialogCanvasFunctions::Dismiss() {
  PurgeText();
  HideBubble();
}

void DialogCanvasFunctions::ShowThisBubbleWithText(const std::string& textToShow) {
  if (textToShow.empty()) return;
  SetText(textToShow);
  animationState = State::APPEARING;
  // Raised after the text and its size are set, because `Dialog_BubblePlacement` measures the text
  // box in answer.
  Spoke.Raise();
}

void DialogCanvasFunctions::HideBubble() {
  // One that has had no frame to grow in yet would otherwise come up and stay.
  animationState = IsVisible() ? State::DISAPPEARING : State::IDLE;
}

void DialogCanvasFunctions::SetCanvasVisibility(float canvasAlphaValue) {
  if (const Ref<CanvasGroup> bubbleCanvas = Get<CanvasGroup>()) bubbleCanvas->alpha = canvasAlphaValue;
}

void DialogCanvasFunctions::FrameStep() {
  if (animationState == State::DISAPPEARING) Disappear();
  if (animationState == State::APPEARING && !textBox->text.empty()) Appear();
}

void DialogCanvasFunctions::Appear() {
  _tempTimer += Time::Delta();
  // Tested before the division, so the share stays below 1 and a `showTime` of 0 shows the bubble
  // at once. With 0.3, a timer of 0.15 reads the curves at 0.5.
  if (_tempTimer >= showTime) return Rest(1);
  const float t = _tempTimer / showTime;
  SetCanvasVisibility(bubbleShowCurve.At(t));
  Pose(bubbleShowCurve.At(t), showRotCurve.At(t));
}

void DialogCanvasFunctions::Disappear() {
  _tempTimer += Time::Delta();
  // Out of sight, the hide's first step would pop the bubble up to full size before it went.
  if (_tempTimer >= hideTime || !IsVisible()) {
    // `InitiateBubbleHide` leaves the text in place, so it is emptied here.
    PurgeText();
    return Rest(0);
  }
  const float presence = bubbleHideCurve.At(_tempTimer / hideTime);
  SetCanvasVisibility(presence);
  bubbleHolder->SetLocalScale(Vec3{presence});
}

void DialogCanvasFunctions::Rest(float presence) {
  SetCanvasVisibility(presence);
  Pose(presence, 0);
  _tempTimer = 0;
  animationState = State::IDLE;
}

void DialogCanvasFunctions::Pose(float scale, float degrees) {
  bubbleHolder->SetLocalScale(Vec3{scale});
  bubbleHolder->SetLocalAngles({0, 0, degrees});
}

}  // namespace sirrel

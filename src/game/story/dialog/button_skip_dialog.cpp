/*
 * A finger held down during a conversation fills the gauge, and a full gauge raises
 * `ShouldSkipDialog`, on which `Dialog_Presentation` ends the conversation. Gauge, text and flag
 * are reset together in `EndHold`, however the hold ends.
 */
#include "game/story/dialog/button_skip_dialog.h"

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/story/dialog/dialog_presentation.h"

namespace sirrel {
namespace {

constexpr float kFull = 100;

}  // namespace

REGISTER(Button_SkipDialog)

void Button_SkipDialog::Enabled() {
  // The press that ends the last line is still down, and would leave the gauge showing.
  Listen(Dialog_Presentation::DialogFinished, &Button_SkipDialog::EndHold);
  EndHold();
}

void Button_SkipDialog::FrameStep() {
  if (!Dialog_Presentation::dialogActive) return;
  if (Input::PointerPressed()) BeginHold();
  if (Input::PointerReleased()) EndHold();
  if (!touchedScreen) return;
  // At a speed of 100, a quarter of a second adds 25, which shows as a fill of 0.25.
  Fill(currentFillAmount + speed * Time::Delta());
  if (currentFillAmount < kFull) return;
  ShouldSkipDialog.Raise();
  // Without this, a finger still down would raise the event again in the next frame.
  EndHold();
}

void Button_SkipDialog::BeginHold() {
  touchedScreen = true;
  Tween().Stop("buttonFade");
  Tween().Value(0, 1, [this](float value) { ColorizeObjects(value); },
                {.seconds = 0.3f, .ease = Ease::LINEAR, .name = "buttonFade"});
}

void Button_SkipDialog::EndHold() {
  touchedScreen = false;
  // A fade still running would overwrite the zero opacity set below.
  Tween().Stop("buttonFade");
  Fill(0);
  ColorizeObjects(0);
}

void Button_SkipDialog::ColorizeObjects(float value) { GetInChildren<Text>()->color.a = value; }

void Button_SkipDialog::Fill(float amount) {
  currentFillAmount = amount;
  Get<Image>()->fillAmount = amount / kFull;
}

}  // namespace sirrel

/*
 * A conversation runs as a routine that announces a line, then waits for a tap or a skip. The
 * static flags link it to the outside: `SkipDialog` sets what the routine polls, and `Silence`
 * polls `dialogActive`.
 */
#include "game/story/dialog/dialog_presentation.h"

#include "engine/input/input.h"
#include "game/story/dialog/button_skip_dialog.h"
#include "game/story/story_text.h"

namespace sirrel {

REGISTER(Dialog_Presentation)

void Dialog_Presentation::Enabled() {
  instance = this;
  Listen(Button_SkipDialog::ShouldSkipDialog, SkipDialog);
}

void Dialog_Presentation::StartDialog(const std::string& initiator, int index) {
  const Dialog* dialog = *instance ? instance->Get<Dialog_Loader>()->dialogInitiators.Find(initiator, index) : nullptr;
  if (!dialog) {
    return StoryText::Miss("Dialog_Presentation: there is no dialog \"" + initiator + "\" " + std::to_string(index));
  }
  dialogActive = true;
  DialogStarted.Raise(dialog->useDialogCamera);
  instance->StartRoutine(_StartConversation(dialog->lines));
}

// If the conversation is missing, nothing starts, and with no other one running the wait is over
// at once.
Routine Dialog_Presentation::Converse(std::string initiator, int index) {
  StartDialog(initiator, index);
  co_await Silence();
}

Routine Dialog_Presentation::Silence() {
  return Until([] { return !dialogActive; });
}

void Dialog_Presentation::SkipDialog() {
  // The wait below lets nothing through while this is false, not even a skip.
  canSkipDialog = true;
  skipDialog = true;
}

// Takes its own copy of the lines, since the loader may replace its data while this waits.
Routine Dialog_Presentation::_StartConversation(std::vector<Line> lines) {
  skipDialog = false;
  for (const Line& line : lines) {
    NewLineStarted.Raise(line);
    // Otherwise the press that ended one line would end the next in the same frame.
    co_await NextFrame();
    // A touch of the pause menu is not meant for the speaker.
    co_await Until([] { return canSkipDialog && (skipDialog || (Input::PointerPressed() && Time::Delta() > 0)); });
    if (skipDialog) break;
  }
  // Cleared before the event, so that a listener can start another conversation without its flag
  // being overwritten.
  dialogActive = false;
  DialogFinished.Raise();
}

}  // namespace sirrel

/*
 * Each line of a conversation is offered to one bubble, which shows it or makes way; word effects
 * follow only if it was shown.
 */
#include "game/story/dialog/dialog_line.h"

#include "game/story/dialog/dialog_presentation.h"

namespace sirrel {

REGISTER(Dialog_Line)

void Dialog_Line::Enabled() {
  Listen(Dialog_Presentation::NewLineStarted, &Dialog_Line::ShowText);
  Listen(Dialog_Presentation::DialogFinished, &Dialog_Line::FinishText);
}

void Dialog_Line::ShowText(const Line& line) {
  // Comes first because word effects hide their words on it; raised later, it would hide the word
  // just shown.
  LineStarted.Raise();
  if (characterBubble->Present(line.character, line.line, fontSize)) ActivateWordEffect.Raise(line.wordsForEmphasys);
}

void Dialog_Line::FinishText() {
  if (characterBubble) characterBubble->Dismiss();
}

}  // namespace sirrel

#pragma once

#include "game/story/dialog/dialog_canvas_functions.h"

namespace sirrel {

struct Line;

/// Puts one speaker's lines of a conversation into that speaker's bubble.
class Dialog_Line : public Behaviour {
 public:
  int fontSize = 38;
  Ref<DialogCanvasFunctions> characterBubble;
  SETTINGS(fontSize, characterBubble)

  /// At every line, whoever says it.
  Event<> LineStarted;
  /// With the `wordsForEmphasys` of a line of this speaker's.
  Event<const std::string&> ActivateWordEffect;

 private:
  void Enabled() override;
  void Disabled() override { FinishText(); }
  void ShowText(const Line& line);
  void FinishText();
};

}  // namespace sirrel

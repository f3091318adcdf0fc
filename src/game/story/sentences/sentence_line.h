#pragma once

#include "game/story/dialog/dialog_canvas_functions.h"

namespace sirrel {

class Button_Draggable;

/// Puts one speaker's remarks into that speaker's bubble. Beside a party button, it also keeps the button from being
/// dragged while any remark shows.
class Sentence_Line : public Behaviour {
 public:
  int fontSize = 36;
  Ref<DialogCanvasFunctions> characterBubble;
  SETTINGS(fontSize, characterBubble)

 private:
  void Enabled() override;
  /// Its bubble stands on the screen, and would stay there for good, since a switched-off speaker never hears its
  /// remark end.
  void Disabled() override { EndAllSentences(); }
  void FrameStep() override;
  void ShowSentence(const std::string& character, const std::string& line);
  void EndAllSentences();

  Ref<Button_Draggable> draggable;
};

}  // namespace sirrel

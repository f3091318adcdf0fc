#include "game/story/sentences/sentence_line.h"

#include "game/story/sentences/sentence_presentation.h"
#include "game/world/party/button_draggable.h"

namespace sirrel {

REGISTER(Sentence_Line)

void Sentence_Line::Enabled() {
  if (const Ref<Object> carrier = object->Parent()) draggable = carrier->GetInChildren<Button_Draggable>(Search::ALL);
  Listen(Sentence_Presentation::ShownNewSentence, &Sentence_Line::ShowSentence);
  Listen(Sentence_Presentation::ShownAllSentences, &Sentence_Line::EndAllSentences);
}

void Sentence_Line::FrameStep() {
  if (draggable) draggable->SetEnabled(!Sentence_Presentation::currentlyActive);
}

void Sentence_Line::ShowSentence(const std::string& character, const std::string& line) {
  characterBubble->Present(character, line, fontSize);
}

// Also out of sight: a bubble given its line in this very frame has not grown yet, and left alone it would come up
// after the remarks had ended and stay until the next one.
void Sentence_Line::EndAllSentences() {
  if (characterBubble) characterBubble->Dismiss();
}

}  // namespace sirrel

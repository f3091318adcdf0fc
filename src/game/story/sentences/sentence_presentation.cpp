/*
 * Raises one event for each line of a remark at a fixed pace. A flag shared by the whole scene is
 * set from the start until the last line has had its time, and Silence() waits on it.
 */
#include "game/story/sentences/sentence_presentation.h"

namespace sirrel {
namespace {

constexpr float kSecondsPerLine = 2.5f;

}  // namespace

REGISTER(Sentence_Presentation)

void Sentence_Presentation::StartSentences(std::string character, std::vector<SentenceLine> lines) {
  currentlyActive = true;
  StartRoutine(_IterateThroughSentences(std::move(character), std::move(lines)));
}

Routine Sentence_Presentation::Silence() {
  return Until([] { return !currentlyActive; });
}

Routine Sentence_Presentation::_IterateThroughSentences(std::string character, std::vector<SentenceLine> lines) {
  for (const SentenceLine& each : lines) {
    ShownNewSentence.Raise(character, each.line);
    co_await Seconds(kSecondsPerLine);
  }
  // Cleared before the event: a listener that starts the next remark sets the flag again, and
  // clearing it afterwards would undo that.
  currentlyActive = false;
  ShownAllSentences.Raise();
}

}  // namespace sirrel

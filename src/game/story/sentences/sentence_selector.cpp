/*
 * Looks a remark up by initiator and id through the instance that was enabled last, and hands its
 * lines to the presenter on the same object. A range runs as a routine that shows one id, waits
 * for silence and goes on to the next.
 */
#include "game/story/sentences/sentence_selector.h"

#include "game/story/sentences/sentence_presentation.h"
#include "game/story/story_text.h"

namespace sirrel {

REGISTER(Sentence_Selector)

const SentenceInitiator* Sentence_Selector::FindInitiator(const std::string& initiator) {
  // Having no instance gives null too and is reported like an unknown initiator, so callers that
  // get a group may use `instance` directly.
  const SentenceInitiator* group =
      *instance ? instance->Get<Sentence_Loader>()->sentenceInitiators.Find(initiator) : nullptr;
  if (!group) StoryText::Miss("Sentence_Selector:ShowSentence():ERROR -> Initiator not found in json", initiator);
  return group;
}

void Sentence_Selector::ShowSentence(const std::string& initiator, int id) {
  const SentenceInitiator* group = FindInitiator(initiator);
  if (!group) return;
  if (const Sentence* sentence = group->Find(id)) {
    instance->Get<Sentence_Presentation>()->StartSentences(sentence->character, sentence->lines);
  } else {
    StoryText::Miss("Sentence_Selector:ShowSentence():ERROR -> Id is not found in json",
                    initiator + " " + std::to_string(id));
  }
}

void Sentence_Selector::ShowSentence(const std::string& initiator, int minId, int maxId) {
  if (FindInitiator(initiator)) instance->StartRoutine(_WaitForAllIDs(initiator, minId, maxId));
}

Routine Sentence_Selector::_WaitForAllIDs(std::string initiator, int minId, int maxId) {
  // From 3 to 5 it says 3, 4 and 5; a `minId` above `maxId` says nothing. An id that is not found
  // is reported and passed over.
  for (int id = minId; id <= maxId; ++id) {
    ShowSentence(initiator, id);
    co_await Sentence_Presentation::Silence();
  }
}

}  // namespace sirrel

/*
 * Turns a level's remarks from JSON into nested structs, each `From` building the level below it,
 * and looks them up by key and then by id. The loader fills its copy on enabling, while `Require`
 * reads its own to check that given remarks exist.
 */
#include "game/story/sentences/sentence_data.h"

#include "engine/core/log.h"
#include "engine/scene/stage.h"
#include "game/story/story_text.h"

namespace sirrel {

REGISTER(Sentence_Loader)

SentenceLine SentenceLine::From(const Json& json) { return {StoryText::Member(json, "line").Text()}; }

Sentence Sentence::From(const Json& json) {
  return {StoryText::Member(json, "id").Int(), StoryText::Member(json, "character").Text(),
          StoryText::List<SentenceLine>(json, "lines")};
}

SentenceInitiator SentenceInitiator::From(const Json& json) {
  return {StoryText::Member(json, "initiator").Text(), StoryText::List<Sentence>(json, "sentences")};
}

const Sentence* SentenceInitiator::Find(int id) const { return StoryText::First(sentences, &Sentence::id, id); }

SentenceInitiators SentenceInitiators::From(const Json& json) {
  return {StoryText::List<SentenceInitiator>(json, "initiators")};
}

const SentenceInitiator* SentenceInitiators::Find(std::string_view initiator) const {
  return StoryText::First(initiators, &SentenceInitiator::initiator, initiator);
}

void Sentence_Loader::Enabled() {
  if (level < 1 || level > 6) Log("Sentence_Loader:Error:OnEnable -> Level must be between 0 and 6");
  sentenceInitiators = Read();
}

SentenceInitiators Sentence_Loader::Read() const {
  return SentenceInitiators::From(StoryText::Read("SentenceSystem", "sentences", level));
}

void Sentence_Loader::Require(std::string_view initiator, const std::vector<int>& ids) {
  const Ref<Sentence_Loader> loader = FindComponent<Sentence_Loader>(Search::ALL);
  // A scene without a loader has no remarks to check, so it passes.
  if (!loader) return;
  // Read anew, since `sentenceInitiators` is filled only on enabling. The local has to outlive
  // `group`, which points into it.
  const SentenceInitiators all = loader->Read();
  const SentenceInitiator* group = all.Find(initiator);
  for (const int id : ids) {
    // A missing key fails at the first id, before `group` is used.
    if (!group || !group->Find(id)) throw Fault("no remark \"" + std::string(initiator) + "\" " + std::to_string(id));
  }
}

}  // namespace sirrel

#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace sirrel {

struct SentenceInitiator;

/// The way to have a remark said. It shares its object with the level's remark loader and presenter.
class Sentence_Selector : public Behaviour {
 public:
  /// Does not wait for a remark that is showing; callers that mind test `Sentence_Presentation::currentlyActive`.
  static void ShowSentence(const std::string& initiator, int id);
  /// One after another, `maxId` included.
  static void ShowSentence(const std::string& initiator, int minId, int maxId);

 private:
  void Enabled() override { instance = this; }
  static const SentenceInitiator* FindInitiator(const std::string& initiator);
  static Routine _WaitForAllIDs(std::string initiator, int minId, int maxId);

  static inline SceneState<Ref<Sentence_Selector>> instance;
};

}  // namespace sirrel

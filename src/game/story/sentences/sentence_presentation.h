#pragma once

#include "game/story/sentences/sentence_data.h"

namespace sirrel {

/// Times the lines of a remark, which the speakers' bubbles show.
class Sentence_Presentation : public Behaviour {
 public:
  static inline SceneState<bool> currentlyActive;
  /// The speaker's key and the line.
  static inline Event<const std::string&, const std::string&> ShownNewSentence;
  static inline Event<> ShownAllSentences;

  void StartSentences(std::string character, std::vector<SentenceLine> lines);
  /// To be awaited: waits until no remark is showing.
  static Routine Silence();

 private:
  static Routine _IterateThroughSentences(std::string character, std::vector<SentenceLine> lines);
};

}  // namespace sirrel

#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/storage/json.h"

namespace sirrel {

/// One speech bubble of a remark.
struct SentenceLine {
  std::string line;

  static SentenceLine From(const Json& json);
};

/// One remark: something a character says while play goes on.
struct Sentence {
  int id = 0;
  /// Matched against the bubbles' names.
  std::string character;
  std::vector<SentenceLine> lines;

  static Sentence From(const Json& json);
};

/// The remarks under one key.
struct SentenceInitiator {
  std::string initiator;
  std::vector<Sentence> sentences;

  static SentenceInitiator From(const Json& json);
  /// Null if there is none.
  const Sentence* Find(int id) const;
};

/// One level's remarks.
struct SentenceInitiators {
  std::vector<SentenceInitiator> initiators;

  static SentenceInitiators From(const Json& json);
  /// Null if there is none.
  const SentenceInitiator* Find(std::string_view initiator) const;
};

/// Reads its level's remarks whenever it is enabled.
class Sentence_Loader : public Behaviour {
 public:
  int level = 1;
  SETTINGS(level)

  SentenceInitiators sentenceInitiators;

  /// For `Lint` hooks: throws a `Fault` if the scene's remarks lack one of these.
  static void Require(std::string_view initiator, const std::vector<int>& ids);

 private:
  void Enabled() override;
  SentenceInitiators Read() const;
};

}  // namespace sirrel

#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/storage/json.h"

namespace sirrel {

/// One speech bubble of a conversation.
struct Line {
  /// The speaker's key.
  std::string character;
  std::string line;
  std::string wordsForEmphasys;
  /// What the dialog camera does for this line; empty leaves it where it is.
  std::string cameraEffect;

  static Line From(const Json& json);
};

/// One conversation.
struct Dialog {
  int id = 0;
  bool useDialogCamera = false;
  std::vector<Line> lines;

  static Dialog From(const Json& json);
};

/// The conversations under one key.
struct DialogInitiator {
  std::string dialogInitiator;
  std::vector<Dialog> dialogs;

  static DialogInitiator From(const Json& json);
};

/// One level's conversations.
struct DialogInitiators {
  std::vector<DialogInitiator> dialogInitiators;

  static DialogInitiators From(const Json& json);
  /// Null if there is none.
  const Dialog* Find(std::string_view initiator, int id) const;
};

/// Reads its level's conversations whenever it is enabled.
class Dialog_Loader : public Behaviour {
 public:
  int level = 1;
  SETTINGS(level)

  DialogInitiators dialogInitiators;

  /// For `Lint` hooks: throws a `Fault` if the scene's dialogs lack one of these conversations.
  static void Require(std::string_view initiator, const std::vector<int>& ids);

 private:
  void Enabled() override;
  DialogInitiators Read() const;
};

}  // namespace sirrel

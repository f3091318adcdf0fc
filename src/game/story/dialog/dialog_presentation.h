#pragma once

#include "game/story/dialog/dialog_data.h"

namespace sirrel {

/// Plays one conversation, a line for each tap. It shares its object with the level's `Dialog_Loader`.
class Dialog_Presentation : public Behaviour {
 public:
  static inline SceneState<bool> dialogActive;
  /// With the conversation's `useDialogCamera`.
  static inline Event<bool> DialogStarted;
  static inline Event<const Line&> NewLineStarted;
  static inline Event<> DialogFinished;

  /// Announces the first line before it returns. It does not wait for a conversation that is running.
  static void StartDialog(const std::string& initiator, int index);
  /// To be awaited: starts the conversation and waits for its end.
  static Routine Converse(std::string initiator, int index);
  /// To be awaited: waits until no conversation is running.
  static Routine Silence();

  /// Ends the conversation in its next frame, also while taps are switched off.
  static void SkipDialog();
  static void EnableSkipping() { canSkipDialog = true; }
  static void DisableSkipping() { canSkipDialog = false; }

 private:
  void Enabled() override;
  static Routine _StartConversation(std::vector<Line> lines);

  static inline SceneState<Ref<Dialog_Presentation>> instance;
  static inline SceneState<bool> skipDialog;
  static inline SceneState<bool> canSkipDialog{true};
};

}  // namespace sirrel

#pragma once

#include <string>

#include "game/world/interactive/interactive.h"

namespace sirrel {

/// A thing that starts a conversation.
class Interactive_DialogInitiator : public Interactive {
 public:
  /// The character's conversation starts whenever he walks in, and not at a touch.
  bool onTriggerEnter = false;
  /// The conversations' key, and each one's id; -1 for none.
  std::string initiator;
  int playableId = -1;
  int papagenoId = -1;
  int spiritsId = -1;
  /// Where the dialog camera goes, if set.
  Ref<Object> mainPosition;
  Ref<Object> taminoPosition;
  Ref<Object> papagenoPosition;
  SETTINGS(onTriggerEnter, initiator, playableId, papagenoId, spiritsId, mainPosition, taminoPosition, papagenoPosition)

  static inline Event<> DialogInitiated;
  static inline Event<> DialogEnded;

  void InteractPlayableCharacter() override { Converse(playableId, !onTriggerEnter); }
  void InteractPapageno() override { Converse(papagenoId, true); }
  void InteractSpirits() override { Converse(spiritsId, true); }
  void TriggerEntered(Collider& other) override;
  void TriggerStayed(Collider& other) override;
  void Lint() override;

 protected:
  bool IsBusy() const override;
  void SetUpCamera() const;
  Routine _WaitForDialogEnd();

 private:
  void Converse(int id, bool start);

  /// His entry then counts once the remark is over.
  bool cameDuringRemark = false;
};

/// The signpost that Tamino and Papageno argue over once, and only remark on afterwards.
class Interactive_Waypoint : public Interactive_DialogInitiator {
 public:
  void InteractPlayableCharacter() override;
  void InteractPapageno() override;
  void InteractSpirits() override {}
  void Lint() override;

 private:
  bool taminoInteractedAlready = false;
};

}  // namespace sirrel

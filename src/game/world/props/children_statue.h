#pragma once

#include "game/world/interactive/interactive.h"

namespace sirrel {

/// The plinth that takes the three stones, which are its children. The third frees the spirits.
class Interactive_ChildrenStatue : public Interactive {
 public:
  /// Never raised: the statue starts the children's cutscene itself.
  static inline Event<> ThirdStoneSet;

  void InteractPlayableCharacter() override;
  void InteractPapageno() override;
  void InteractSpirits() override {}
  void TriggerEntered(Collider& other) override;
  void Lint() override;

  /// With the number of stones that are now set.
  void SpeakAfterStoneIsPlaced(int stoneIndex);

 private:
  void OnEnableOverride() override;
  void PlaceStones(int count);

  /// The stones fly from him.
  Ref<Object> tamino;
};

/// A development aid: uses an interactive from anywhere, as if the character stood at it.
class helper_interactivestatuetester : public Behaviour, public ITouchable {
 public:
  Ref<Interactive> interactive;
  SETTINGS(interactive)
  OPERATIONS(OnTouched)

  void OnTouched() override { interactive->InteractPlayableCharacter(); }
};

}  // namespace sirrel

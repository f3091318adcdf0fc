#pragma once

#include "game/world/lever/lever_action_move.h"
#include "game/world/props/sentence_initiator.h"

namespace sirrel {

// Each of these sets the trigger "Open" of its object's animator, which lets the bird out.

/// A cage that a touch opens, and no more.
class Interactive_BirdCage : public Interactive {
 public:
  void InteractPlayableCharacter() override;
  void InteractPapageno() override {}
  void InteractSpirits() override {}
};

/// A cage that a touch opens, which sets a platform moving.
class Interactive_Level2_Birdcage : public Interactive_BirdCage {
 public:
  Ref<LeverAction_Move> mover;
  SETTINGS(mover)

  void InteractPlayableCharacter() override;
};

/// A cage that only Papageno can open. He has his say first, and then its mechanism runs.
class Interactive_Birdcage : public Interactive_SentenceInitiatorWithIDRange {
 public:
  Ref<Lever_Action> leverAction;
  SETTINGS(leverAction)

  void InteractPlayableCharacter() override;
  void InteractPapageno() override;

 private:
  Routine _Open();
};

}  // namespace sirrel

#pragma once

#include "game/world/lever/lever_action_move.h"
#include "game/world/props/sentence_initiator.h"

namespace sirrel {

/// A cage that a touch opens, and no more. Opening sets the trigger "Open" of its object's animator, which lets the
/// bird out.
class Interactive_BirdCage : public Interactive {
 public:
  void InteractPlayableCharacter() override;
  void InteractPapageno() override {}
  void InteractSpirits() override {}
};

/// A cage that a touch makes set a platform moving; its bird stays in. It then switches itself off but keeps its
/// trigger, so it still lights up while he stands by it, and the touch that it never hears end refuses every later one.
class Interactive_Level2_Birdcage : public Interactive {
 public:
  Ref<LeverAction_Move> mover;
  SETTINGS(mover)

  void InteractPlayableCharacter() override;
  void InteractPapageno() override {}
  void InteractSpirits() override {}
};

/// A cage that only Papageno can open. He has his say first, and then its mechanism runs, and the bird is let out.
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

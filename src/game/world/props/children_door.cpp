/*
 * Gives each visitor at the door a remark of his own, and lets only the spirits' visit also run
 * the mover on the same object.
 */
#include "game/world/props/children_door.h"

#include "game/story/sentences/sentence_data.h"
#include "game/story/sentences/sentence_selector.h"
#include "game/world/lever/lever_action_move.h"

namespace sirrel {
namespace {

constexpr const char* kRemarks = "Children_Door";

}  // namespace

REGISTER(Interactive_ChildrenDoor)

void Interactive_ChildrenDoor::InteractPlayableCharacter() { Sentence_Selector::ShowSentence(kRemarks, 0); }

void Interactive_ChildrenDoor::InteractPapageno() { Sentence_Selector::ShowSentence(kRemarks, 1); }

void Interactive_ChildrenDoor::InteractSpirits() {
  Sentence_Selector::ShowSentence(kRemarks, 2);
  Get<LeverAction_Move>()->LeverAction();
}

// These are the ids shown above; a new remark needs its id here too.
void Interactive_ChildrenDoor::Lint() { Sentence_Loader::Require(kRemarks, {0, 1, 2}); }

}  // namespace sirrel
